#pragma once

#include <array>
#include <string_view>

/// The string identifiers that the game's parts pass to each other. Identifiers are plain
/// case-sensitive strings compared by equality unless a rule says "contains".
namespace Identifiers {

/// Antigen type ids, one name each, then in antigen type index order (0..9).
inline constexpr std::string_view kesa = "v_kesa";
inline constexpr std::string_view hiv = "v_hiv";
inline constexpr std::string_view yigan = "v_yigan";
inline constexpr std::string_view kuangquan = "v_kuangquan";
inline constexpr std::string_view liugan = "v_liugan";
inline constexpr std::string_view lianqiu = "b_lianqiu";
inline constexpr std::string_view putao = "b_putao";
inline constexpr std::string_view shuyi = "b_shuyi";
inline constexpr std::string_view youmen = "b_youmen";
inline constexpr std::string_view cancer = "o_cancer";
inline constexpr std::array<std::string_view, 10> antigentypes{
    kesa, hiv, yigan, kuangquan, liugan, lianqiu, putao, shuyi, youmen, cancer};

/// Prefixes that give an antigen type id its kind (read by "contains").
inline constexpr std::string_view bacteriumprefix = "b_";
inline constexpr std::string_view virusprefix = "v_";
inline constexpr std::string_view cancerprefix = "o_";

/// Kind words of the pathogen property records.
inline constexpr std::string_view kindbacterium = "bacterium";
inline constexpr std::string_view kindvirus = "virus";
inline constexpr std::string_view kindcancer = "cancer";

/// Variation types of a pathogen, one name each, then all of them.
inline constexpr std::string_view common = "common";
inline constexpr std::string_view intelligent = "intelligent";
inline constexpr std::string_view velocity = "velocity";
inline constexpr std::string_view aooc = "aooc";
inline constexpr std::string_view dgrst = "dgrst";
inline constexpr std::array<std::string_view, 5> variationtypes{common, intelligent, velocity, aooc,
                                                                dgrst};

/// Command states of a pathogen (`Baseantiprt.mystate`).
inline constexpr std::string_view statefree = "";
inline constexpr std::string_view stateassembling = "assembling";
inline constexpr std::string_view stateslacking = "slacking";
/// Sleep type of a killed pathogen.
inline constexpr std::string_view sleepdie = "die";
/// Follow mode of a pathogen riding with its group.
inline constexpr std::string_view followgroup = "followgroup";

/// Period states of an antigen type, judged by the commander.
inline constexpr std::string_view periodgrowthing = "growthing";
inline constexpr std::string_view periodheyday = "heyday";
inline constexpr std::string_view perioddecline = "decline";

/// Group states (`GroupController.currentstate`).
inline constexpr std::array<std::string_view, 5> groupstates{"", "fulling", "gathering",
                                                             "pathfinding", "attacking"};

/// Life-change causes given to organ cells, and a virus's own end.
inline constexpr std::string_view causebullet = "bybullet";
inline constexpr std::string_view causecell = "bycell";
inline constexpr std::string_view causevirus = "byvirus";
inline constexpr std::string_view causeselfdie = "selfdie";

/// Tags of the body organ cells, by organ.
inline constexpr std::string_view taglung = "lungcell";
inline constexpr std::string_view tagheart = "heartcell";
inline constexpr std::string_view tagstomach = "stocell";
inline constexpr std::string_view tagliver = "livercell";
inline constexpr std::string_view tagkidney = "kidneycell";
inline constexpr std::string_view tagintestine = "intestinecell";
/// Tags of the brain cells, in brain function index order (word, sport, view, mind, feeling).
inline constexpr std::array<std::string_view, 5> braintags{"wordcell", "sportscell", "viewcell",
                                                           "mindcell", "feelingcell"};
/// The brain's joined cell name string.
inline constexpr std::string_view braincellname =
    "wordcell_sportscell_viewcell_mindcell_feelingcell";
/// Other tags.
inline constexpr std::string_view tagvirus = "virus";
inline constexpr std::string_view taggroup = "group";
inline constexpr std::string_view tagcells = "cells";
inline constexpr std::string_view taglymph = "lymph";
inline constexpr std::string_view tagmult = "mult";
inline constexpr std::string_view tagmedipanel = "medipanel";
inline constexpr std::string_view tagcanvas = "Canvas";

/// Organ keys of the organ channel registry (the lungs also as "leftlung" and "rightlung").
inline constexpr std::string_view organmind = "mind";
inline constexpr std::string_view organlung = "LUNG";
inline constexpr std::string_view organheart = "heart";
inline constexpr std::string_view organstomach = "stomach";
inline constexpr std::string_view organliver = "liver";
inline constexpr std::string_view organkidney = "kidney";
inline constexpr std::string_view organintestine = "intestine";
inline constexpr std::array<std::string_view, 7> organkeys{
    organmind, organlung, organheart, organstomach, organliver, organkidney, organintestine};

/// One immune cell kind: its panel name, behaviour type and factory name.
struct ImmuneKind {
  std::string_view panelname;
  std::string_view behaviourtype;
  std::string_view factoryname;
};
/// Immune cell panel names and behaviour types, one name each.
inline constexpr std::string_view panelmacrophages = "Macrophages";
inline constexpr std::string_view panelnaturalkiller = "Naturalkiller";
inline constexpr std::string_view paneldendritic = "Dendritic";
inline constexpr std::string_view panelbcell = "Bcell";
inline constexpr std::string_view paneltcell = "Tcell";
inline constexpr std::string_view macrophage = "macrophage";
inline constexpr std::string_view naturalkiller = "naturalkiller";
inline constexpr std::string_view dendritic = "dendritic";
inline constexpr std::string_view bcellpty = "bcellpty";
inline constexpr std::string_view tcellpty = "tcellpty";
/// Immune cell kinds by index 0..4.
inline constexpr std::array<ImmuneKind, 5> immunekinds{
    {{panelmacrophages, macrophage, "Mcell"},
     {panelnaturalkiller, naturalkiller, "Ncell"},
     {paneldendritic, dendritic, "Dcell"},
     {panelbcell, bcellpty, "Bcell"},
     {paneltcell, tcellpty, "Tcell"}}};

/// Medicine ids, one name each, then in catalogue order.
inline constexpr std::string_view antibiotic = "Antibiotic";
inline constexpr std::string_view antivirotic = "Antivirotic";
inline constexpr std::string_view anticarcinogen = "Anticarcinogen";
inline constexpr std::string_view febrifuge = "Febrifuge";
inline constexpr std::string_view epinephrine = "Epinephrine";
inline constexpr std::string_view betaloc = "Betaloc";
inline constexpr std::string_view ct = "CT";
inline constexpr std::array<std::string_view, 7> medicines{
    antibiotic, antivirotic, anticarcinogen, febrifuge, epinephrine, betaloc, ct};

/// Game modes of a battle scene (the commander's `gamemode`).
inline constexpr std::string_view modecampaign = "campaign";
inline constexpr std::string_view modeskirmish = "skirmish";
inline constexpr std::string_view modetutorial = "tutorial";

/// Scene names; campaign stages are "Stage" + n, n = 0..9 ("Stage0" is the tutorial).
inline constexpr std::string_view scenemenu = "Face";
inline constexpr std::string_view scenecampaign = "Campaign";
inline constexpr std::string_view sceneskirmishsetup = "Skirmishface";
inline constexpr std::string_view scenesettings = "Settingface";
inline constexpr std::string_view sceneskirmish = "Battlefield";
inline constexpr std::string_view stageprefix = "Stage";
/// Number of campaign stage scenes.
inline constexpr int stagecount = 10;

/// Persistent store keys ("jl-" / "kp-" + year-month-day are the daily offer markers).
inline constexpr std::string_view storestage = "stage";
inline constexpr std::string_view storelanguage = "language";
inline constexpr std::string_view storebattleoffer = "jl-";
inline constexpr std::string_view storemenuoffer = "kp-";

/// Whether an antigen type id names a bacterium, a virus or cancer (by "contains").
constexpr bool isBacterium(std::string_view id) { return id.find(bacteriumprefix) != id.npos; }
constexpr bool isVirus(std::string_view id) { return id.find(virusprefix) != id.npos; }
constexpr bool isCancer(std::string_view id) { return id.find(cancerprefix) != id.npos; }

}  // namespace Identifiers
