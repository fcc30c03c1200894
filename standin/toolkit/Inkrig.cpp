#include "platform/toolkit/Inkrig.h"

#include "platform/graphics/GraphicsContext.h"
#include "standin/graphics/Text.h"

namespace ksaui::inkrig {

void Inkrig::FillRect(const RealRVXColor& color, const LXRect& rect)
{
    IGraphicsPort* port = fContext->GetPort();
    const SavedPortState saved{port};
    port->SetRGBColor(color);
    port->FillRect(rect);
}

void Inkrig::FrameRect(const RealRVXColor& color, const LXRect& rect)
{
    LXRect middle = rect;
    middle.Inset(0.5, 0.5);

    IGraphicsPort* port = fContext->GetPort();
    const SavedPortState saved{port};
    port->SetRGBColor(color);
    port->SetLineWidth(1);
    port->StrokeRect(middle);
}

void Inkrig::StrokePath(const PenP& pen, const PathP& path)
{
    const bool isHairline = !fAntiAliasing && !RealLess(1, pen.width * fContext->GetResolutionScale());

    IGraphicsPort* port = fContext->GetPort();
    const SavedPortState saved{port};
    port->SetRGBColor(pen.color);
    port->SetLineWidth(isHairline ? IGraphicsPort::kHairline : pen.width);
    port->NewPath();
    std::optional<LXPoint> end;
    for (const auto& [from, to] : path.lines) {
        if (end != from)
            port->MoveTo(from);
        port->LineTo(to);
        end = to;
    }
    port->Stroke();
}

void Inkrig::DrawString(const RealRVXColor& color, const LXPoint& position, const LXString& text,
                        const InterfaceFontInfo& font)
{
    IGraphicsPort* port = fContext->GetPort();
    const SavedPortState saved{port};
    port->SetRGBColor(color);
    standin::DrawText(port, position, text, font);
}

} // namespace ksaui::inkrig
