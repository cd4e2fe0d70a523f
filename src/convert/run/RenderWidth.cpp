/*
 * Shares render pages among running converters: 2 cores and 3 running give 16 / 3 = 5.
 */
#include "convert/run/RenderWidth.h"

#include <algorithm>

int RenderWidthFor(int cores, int convertersRunning)
{
    const int slots = std::max(1, cores) * RenderSlotsPerCore;
    return std::clamp(slots / std::max(1, convertersRunning), LeastRenderWidth, MostRenderWidth);
}
