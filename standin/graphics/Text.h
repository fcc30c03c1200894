#pragma once

#include "platform/graphics/Port.h"
#include "platform/graphics/Text.h"

namespace standin {

LXPoint MeasureText(const WideString& text, const InterfaceFontInfo& font);
/// In the port's colour; the position is the left end of the base line.
void DrawText(IGraphicsPort* port, const LXPoint& position, const WideString& text,
              const InterfaceFontInfo& font);
/// The base line of a line of text that is centred in the height of the rectangle.
LXReal CenteredBaseLine(const LXRect& rect, const InterfaceFontInfo& font);

/// A font in which every character is exactly that wide.
inline InterfaceFontInfo FixedFont(LXReal advance)
{
    return {.family = "DejaVu Sans Mono", .fixedAdvance = advance};
}

} // namespace standin
