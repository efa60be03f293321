#include "four_character_world.h"

void SetUpFourCharacterWorld(RunFixture& fixture) {
  fixture.db.AddCharacter({{"张", 7, 11, "火"}});
  fixture.db.AddCharacter({{"志", 7, 2, "木"}});
  fixture.db.AddCharacter({{"明", 8, 5, "金"}});
  fixture.db.AddCharacter({{"华", 6, 8, "水"}});
  fixture.db.AddCharacter({{"强", 12, 11, "火"}});
  // Every grid number of a pair of the four (and 天格 12), but 9.
  for (int32_t id : {3, 4, 6, 7, 10, 12, 13, 15, 16, 18, 19, 21, 22, 24, 27, 30, 33}) {
    fixture.db.SetNumberLuck(id, "吉");
  }
  fixture.db.SetAllTalentsLuck("吉");
  fixture.db.SetTalentsLuck("木火金", "大凶");
}
