#pragma once

#include <array>
#include <string_view>

/// The string identifiers that the game's parts pass to each other. Identifiers are plain
/// case-sensitive strings compared by equality unless a rule says "contains".
namespace Identifiers {

/// Antigen type ids in antigen type index order (0..9).
inline constexpr std::array<std::string_view, 10> antigentypes{
    "v_kesa",    "v_hiv",   "v_yigan", "v_kuangquan", "v_liugan",
    "b_lianqiu", "b_putao", "b_shuyi", "b_youmen",    "o_cancer"};

/// Prefixes that give an antigen type id its kind (read by "contains").
inline constexpr std::string_view bacteriumprefix = "b_";
inline constexpr std::string_view virusprefix = "v_";
inline constexpr std::string_view cancerprefix = "o_";

/// Kind words of the pathogen property records.
inline constexpr std::string_view kindbacterium = "bacterium";
inline constexpr std::string_view kindvirus = "virus";
inline constexpr std::string_view kindcancer = "cancer";

/// Variation types of a pathogen.
inline constexpr std::array<std::string_view, 5> variationtypes{"common", "intelligent", "velocity",
                                                                "aooc", "dgrst"};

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
inline constexpr std::array<std::string_view, 7> organkeys{"mind",  "LUNG",   "heart",    "stomach",
                                                           "liver", "kidney", "intestine"};

/// One immune cell kind: its panel name, behaviour type and factory name.
struct ImmuneKind {
  std::string_view panelname;
  std::string_view behaviourtype;
  std::string_view factoryname;
};
/// Immune cell kinds by index 0..4.
inline constexpr std::array<ImmuneKind, 5> immunekinds{{{"Macrophages", "macrophage", "Mcell"},
                                                        {"Naturalkiller", "naturalkiller", "Ncell"},
                                                        {"Dendritic", "dendritic", "Dcell"},
                                                        {"Bcell", "bcellpty", "Bcell"},
                                                        {"Tcell", "tcellpty", "Tcell"}}};

/// Medicine ids in catalogue order.
inline constexpr std::array<std::string_view, 7> medicines{
    "Antibiotic", "Antivirotic", "Anticarcinogen", "Febrifuge", "Epinephrine", "Betaloc", "CT"};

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
