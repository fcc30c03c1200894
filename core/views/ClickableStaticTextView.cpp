#include "core/views/ClickableStaticTextView.h"

#include "platform/host/Stream.h"
#include "platform/toolkit/Inkrig.h"
#include "platform/toolkit/TextControlData.h"

namespace {

constexpr RealRVXColor kLinkOnBright{0, 0, 1};
constexpr RealRVXColor kLinkOnDark{0.913, 0.55, 0.18};

} // namespace

void ClickableStaticTextView::Init(const WidgetID& id, const LXRect& frame, RsrcID rsrcID)
{
    KSHostedWidgetView::Init(id, frame, rsrcID);
    CommonInit();
}

void ClickableStaticTextView::ReadWrite(ILXStream* stream, ImplementationID id)
{
    KSAbstractStaticTextView::ReadWrite(stream, id);
    if (stream->IsReading())
        CommonInit();
}

void ClickableStaticTextView::GetTextColors(RealRVXColor& text, RealRVXColor& background) const
{
    KSAbstractStaticTextView::GetTextColors(text, background);
    text = ks_utils::IsUIInterfaceBright() ? kLinkOnBright : kLinkOnDark;
}

void ClickableStaticTextView::CommonInit()
{
    if (InterfacePtr<IStaticTextAttributes> attributes{this})
        attributes->SetUnderlined(true);
}
