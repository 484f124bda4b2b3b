// A full board of 26 types on which the fixed order removes 84 pairs and
// then finds none, while another order clears it: the planner's fixture.
#pragma once

#include "board/board.h"
#include "support/text_board.h"

namespace marlovex::testing {

inline Board StuckButClearableBoard() {
  return BoardFromText({
      "ZWIQBTVTXKYVMGTPOXH",
      "RSMFPQIBPXRPEDEVHFL",
      "FIIRYZIWBAKBSJLPZAM",
      "LNYKZVNJBEMYXQGECSU",
      "TVZOVQMDUKGCODLQRGE",
      "TKRBWOIFAEPCXTGKADL",
      "WPXCJIHDIHOUSCYZLJG",
      "ZQRLQYYDOWJZJBUANYO",
      "JSDNFSQNGKCCOHBWMWJ",
      "UNAAARELHCKSPVUE.ST",
      "FNHXUFMHGVRTFDWNMXU",
  });
}

inline constexpr int kStuckBoardReadingOrderPairs = 84;

}  // namespace marlovex::testing
