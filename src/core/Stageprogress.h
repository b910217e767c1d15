#pragma once

/// The campaign's progress kept in the persistent store under "stage": the index of the
/// highest unlocked stage scene ("Stage" + n). Stage0, the tutorial, is always playable.
class Stageprogress {
 public:
  /// The stored index read by value into 0..9: any number (9.0 and "9" are 9, a fraction is
  /// rounded down), one below 0 reads as 0, one above 9 as 9; anything else as 0.
  static int highest();
  /// A victory in stage `index`: when it is the highest unlocked one, the next one opens. The
  /// stored stage only rises, whatever another copy of the game saved since this one read it.
  static void recordVictory(int index);
};
