#include "assistant/clicks.h"

#include "board/geometry.h"
#include "gamewin/mouse_click.h"

namespace marlovex {

void ClickPair(MessagePoster& poster, WindowHandle game, RemovedPair pair) {
  for (const CellPos cell : {pair.first, pair.second}) {
    const PixelPoint at = ClickPoint(cell);
    PostLeftClick(poster, game, at.x, at.y);
  }
}

}  // namespace marlovex
