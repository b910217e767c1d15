#pragma once

/// The campaign's progress kept in the persistent store under "stage": the index of the
/// highest unlocked stage scene ("Stage" + n). Stage0, the tutorial, is always playable.
class Stageprogress {
 public:
  /// The stored index read into 0..9: a value below 0 reads as 0, one above 9 as 9.
  static int highest();
  /// A victory in stage `index`: when it is the highest unlocked one, the next one opens.
  static void recordVictory(int index);
};
