#include "standin/toolkit/MessageBox.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/toolkit/EventHandlers.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/Views.h"
#include "standin/graphics/Text.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Dispatcher.h"
#include "standin/host/EventLoop.h"
#include "standin/toolkit/Desktop.h"
#include "standin/toolkit/Widgets.h"
#include "standin/toolkit/Window.h"

using ksaui::dialogs::UI_MessageBox;
using ksaui::inkrig::Inkrig;

namespace standin {

namespace {

constexpr LXReal kMargin = 16;
constexpr LXRect kPictureSquare{kMargin, kMargin, kMargin + 32, kMargin + 32};
constexpr LXPoint kButtonSize{96, 24};
constexpr LXReal kButtonStep = kButtonSize.x + 8;

void DrawCentered(Inkrig* canvas, const RealRVXColor& color, const LXRect& rect, const LXString& text,
                  const InterfaceFontInfo& font)
{
    const LXReal left = std::floor(rect.Center().x - MeasureText(text, font).x / 2);
    canvas->DrawString(color, {left, CenteredBaseLine(rect, font)}, text, font);
}

class BoxView : public KSErasablePanelView {
public:
    BoxView(ILXUnknown* boss, const ShownBox& box) : KSErasablePanelView(boss), box(box)
    {
        const LXReal textEnd = kPictureSquare.right + kMargin + MeasureText(box.message, Font()).x;
        const LXReal width = std::ceil(std::max(textEnd, kMargin + 3 * kButtonStep)) + kMargin;
        Init(kUnnamedWidgetID, {0, 0, width, kPictureSquare.bottom + kButtonSize.y + 2 * kMargin}, 0);
    }

    LXRect FrameOf(const ShownBox::Button& button) const
    {
        const LXReal stepsFromRight = &box.buttons.back() - &button;
        const LXPoint end = GetFrame().RightBottom() - LXPoint{kMargin + stepsFromRight * kButtonStep, kMargin};
        return {end - kButtonSize, end};
    }

    void KS_Draw(Inkrig* canvas) const override
    {
        KSErasablePanelView::KS_Draw(canvas);
        DrawAlertPicture(canvas, kPictureSquare, box.picture);
        canvas->DrawString(ColorOf(kTextColor),
                           {kPictureSquare.right + kMargin, CenteredBaseLine(kPictureSquare, Font())},
                           box.message, Font());
        for (const ShownBox::Button& button : box.buttons) {
            canvas->FillRect(ColorOf(kButtonFillColor), FrameOf(button));
            canvas->FrameRect(ColorOf(button.id == box.defaultButton ? kFocusRingColor : kPanelBorderColor),
                              FrameOf(button));
            DrawCentered(canvas, ColorOf(kTextColor), FrameOf(button), button.label, Font());
        }
    }

    const ShownBox box;

private:
    static const InterfaceFontInfo& Font() { return The<Theme>().FontOf(kWindowFontID); }
};

class BoxHandler : public KSHostedWidgetEH {
public:
    using KSHostedWidgetEH::KSHostedWidgetEH;

    bool16 LButtonDn(IEvent* event) override
    {
        fPressed = ButtonAt(event);
        return true;
    }

    bool16 LButtonUp(IEvent* event) override
    {
        if (std::exchange(fPressed, kNoButton) == ButtonAt(event))
            answer = ButtonAt(event);
        return true;
    }

    bool16 KeyDown(IEvent* event) override
    {
        RemoveNextKeyCmd();
        if (event->GetVirtualKey() == kVirtualReturnKey || event->GetVirtualKey() == kVirtualEnterKey)
            answer = fView->box.defaultButton;
        else if (event->GetVirtualKey() == kVirtualEscapeKey)
            answer = fView->box.escapeButton;
        return true;
    }

    int32 answer = kNoButton;

private:
    int32 ButtonAt(const IEvent* event) const
    {
        for (const ShownBox::Button& button : fView->box.buttons) {
            if (fView->ViewToGlobal(fView->FrameOf(button)).PointIn(LXPoint{event->GetGlobalPoint()}))
                return button.id;
        }
        return kNoButton;
    }

    const BoxView* fView = As<BoxView>(this);
    int32 fPressed = kNoButton;
};

const BoxView& FrontBoxView()
{
    const BoxView* view = As<BoxView>(The<Desktop>().FrontWindow());
    Require(view, "a message box is in front");
    return *view;
}

RealRVXColor ColorOfPicture(AlertPicture picture)
{
    switch (picture) {
    case AlertPicture::kWarning: return {0.91, 0.62, 0.08};
    case AlertPicture::kError: return {0.80, 0.18, 0.16};
    default: return ColorOf(kFocusRingColor);
    }
}

const char* SignOf(AlertPicture picture)
{
    switch (picture) {
    case AlertPicture::kInformation: return "i";
    case AlertPicture::kQuestion: return "?";
    default: return "!";
    }
}

} // namespace

int32 RunMessageBox(const ShownBox& box)
{
    const auto boss = NewBoss(kWidgetBoss);
    Put<BoxView>(boss, IControlView::kIID, box);
    Put<WindowSurface>(boss);
    BoxHandler* handler = Put<BoxHandler>(boss);
    Window* window = Put<Window>(boss);

    window->SetTitle(box.caption);
    window->CenterOnScreen();
    window->OpenWindow();
    window->SetVisible(IWindow::kShown, /*bringToFront=*/true);

    The<Dispatcher>().Push(handler, /*exclusive=*/true);
    The<EventLoop>().RunUntil([&] { return handler->answer != kNoButton || !window->IsOpen(); });
    The<Dispatcher>().Pop(handler);
    window->CloseWindow();
    return handler->answer;
}

const ShownBox& FrontMessageBox()
{
    return FrontBoxView().box;
}

POINT MessageBoxButton(const LXString& label)
{
    const BoxView& view = FrontBoxView();
    const auto button = std::ranges::find(view.box.buttons, label, &ShownBox::Button::label);
    Require(button != view.box.buttons.end(), "the message box has such a button");
    return ToSys(view.ViewToGlobal(view.FrameOf(*button).Center()));
}

void DrawAlertPicture(Inkrig* canvas, const LXRect& square, AlertPicture picture)
{
    if (picture == AlertPicture::kNone)
        return;

    IGraphicsPort* port = canvas->GetContext()->GetPort();
    port->SetRGBColor(ColorOfPicture(picture));
    port->NewPath();
    port->MoveTo(square.GetPoint(LXRect::kTop));
    for (const auto corner : {LXRect::kRight, LXRect::kBottom, LXRect::kLeft})
        port->LineTo(square.GetPoint(corner));
    port->ClosePath();
    port->Fill();
    DrawCentered(canvas, kWhiteColor, square, SignOf(picture), {.size = 18, .bold = true});
}

} // namespace standin

using standin::AlertPicture;

UI_MessageBox::UI_MessageBox(const inkrig::SupplierInterface*, const std::u16string& caption,
                             const std::u16string& message, Button defaultButton, HWND parent, uint32, float,
                             float)
    : fCaption(caption), fMessage(message), fDefaultButton(defaultButton), fParent(parent)
{
}

void UI_MessageBox::CommonInit(Icon icon, int32 buttons, const std::u16string* ok, const std::u16string* yes,
                               const std::u16string* no, const std::u16string* cancel)
{
    fIcon = icon;
    fButtons = buttons;
    const auto label = [this](Button button, const std::u16string* text, const char* usual) {
        SetButtonText(button, text ? *text : ks_utils::ToUTF16String(LXString{usual, LXString::kTranslateNow}));
    };
    label(kOK, ok, "OK");
    label(kYes, yes, "Yes");
    label(kNo, no, "No");
    label(kCancel, cancel, "Cancel");
}

void UI_MessageBox::SetButtonDisplaysMnemonic(Button button, bool displays)
{
    fButtonsWithoutMnemonic = displays ? fButtonsWithoutMnemonic & ~button : fButtonsWithoutMnemonic | button;
}

void UI_MessageBox::RunModal()
{
    standin::ShownBox box{.caption = LXString{fCaption},
                          .message = LXString{fMessage},
                          .defaultButton = fDefaultButton,
                          .escapeButton = kCancel,
                          .parent = fParent};
    switch (fIcon) {
    case kNoIcon: break;
    case kErrorIcon: box.picture = AlertPicture::kError; break;
    case kWarningIcon: box.picture = AlertPicture::kWarning; break;
    case kInformationIcon: box.picture = AlertPicture::kInformation; break;
    }
    for (const auto& [button, label] : fLabels) {
        if (fButtons & button)
            box.buttons.push_back({button, LXString{label}, !(fButtonsWithoutMnemonic & button)});
    }
    fResponse = static_cast<Button>(RunMessageBox(box));
}
