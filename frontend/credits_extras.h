#pragma once
// Where the credits and stay-tuned screens put their pictures and words.
#include "platform/types.h"

namespace bw {

// The credits stand as a centred list on one card (spr_credits_card draws it) under the
// "Credits" ribbon, which crosses its top edge; the gold rule runs `kCreditsCardRule` inside it.
inline constexpr Rect kCreditsCard{.x = 110, .y = 76, .w = 580, .h = 434};
inline constexpr double kCreditsCardRule = 8;

// On the stay-tuned screen the two heads stand in gold rings on a plate over the campus.
inline constexpr double kStayTunedHeadsY = 400;
inline constexpr double kStayTunedPlayerX = 330, kStayTunedPjX = 470;

}  // namespace bw
