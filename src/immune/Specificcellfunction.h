#pragma once

#include <string>
#include <vector>

#include "immune/Propertylist.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The immune cell's own behaviour, on every immune cell: its kind and record, its path speed
/// (record speed × speed rate), the markers a B or T cell recognises, its registration with the
/// immune cell book on its parent, and firing the kind's projectile at what its detection area
/// hands over.
class Specificcellfunction : public vt::Component {
 public:
  /// Behaviour type: "macrophage", "naturalkiller", "dendritic", "bcellpty" or "tcellpty";
  /// authored on each cell template.
  std::string type;
  /// The kind's record, chosen by `type` when the cell starts.
  Propertylist staticp;
  /// Markers this cell recognises ("MHC_" + antigen type id + "+" + variation). Points at the
  /// cell's own empty list until the lymph node hands a B or T cell the battle's shared list.
  const std::vector<std::string>* mhclist = &ownmhclist_;
  /// No behaviour reads it.
  std::string dcellstate;
  /// Current health, from the record's `blood`.
  float currentblood = 0.0f;
  /// The projectile out (tentacle, natural killer shot, dendritic antenna); none when free.
  vt::Ref<vt::GameObject> bullet;
  /// No behaviour reads these.
  int frame = 0;
  float alivetime = 0.0f;
  float aliverate = 1.0f;
  /// The antigen container.
  vt::Ref<vt::GameObject> antigencontainer;
  /// Life span, from the record's `lifetime`.
  float currentlifetime = 0.0f;
  /// Current speed rate (set for all living cells by the immune cell book).
  float speedrate = 1.0f;
  /// While false the cell fires nothing (a dendritic cell that holds a marker).
  bool canlistening = true;
  /// Organ cells collected at start for the T cell's search.
  std::vector<vt::Ref<vt::GameObject>> allorgancells;
  /// No behaviour reads it.
  vt::Ref<vt::GameObject> tcelltarget;
  /// The child that shows the cell's life; may be absent.
  vt::Ref<vt::GameObject> lifeshower;
  /// The life indicator on `lifeshower`, looked up at start.
  vt::Ref<vt::Component> lif;

  Specificcellfunction() = default;
  explicit Specificcellfunction(std::string celltype) : type(std::move(celltype)) {}

  /// Takes the record, health, life span and organ cells, and registers with the book.
  void start() override;

  /// `staticp` = the record named by `type`, then the path speed for the current rate.
  void StaticPropertyinit();
  /// Resets health and life span from the record.
  void dynamicProperty();
  /// Appends every object carrying a tag of the record's `organcelltag` to `allorgancells`.
  void getAlltheOrgancells();
  /// Path agent top speed = record speed × `rate`.
  void changeBaseMaxSpeed(float rate);
  /// `speedrate` = `rate`, and the path speed with it.
  void changeSpeedRate(float rate);
  /// `canlistening` = `option`; the detection area hears stays again, to look at the cell anew.
  void listenerSwitcher(bool option);
  /// B and T cells take `mhc` as their marker list (the list itself, so later markers count);
  /// other kinds ignore it. The list must outlive the cell.
  void setMhc(const std::vector<std::string>& mhc);
  /// Whether `marker` is in the cell's marker list.
  bool recognises(const std::string& marker) const;
  /// The first collected organ cell within `particularfd` × 0.2 that is infected and alive.
  vt::GameObject* infectedCellvirus() const;
  /// Fires at `theantiinarea` when free and listening (see the class comment).
  void enemyListner(vt::GameObject* theantiinarea);
  /// No effect.
  void tcellEnemyListner() {}
  void Attaking() {}
  void Die() {}

  /// Projectile rotation about z (degrees) for a target offset (dx, dy): the unsigned angle
  /// from +x, negative unless dy > 0.
  static float aimAngle(float dx, float dy);

 private:
  std::vector<std::string> ownmhclist_;
};
