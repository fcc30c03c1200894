#include "lists/styles/StyleViews.h"

#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "lists/styles/StyleLookUps.h"
#include "platform/host/Shortcuts.h"
#include "platform/host/styles/StyleTables.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

constexpr LXReal kGapBeforeShortcut = 2;

} // namespace

StyleView::StyleView(ILXUnknown* boss) : CVDStaticTextView(boss) {}

StyleView::~StyleView() = default;

void StyleView::Resize(const LXPoint& size, bool16 invalidate)
{
    if (invalidate)
        Invalidate();
    KSHostedWidgetView::Resize(size, invalidate);
    AdjustShortcutWidget();
}

void StyleView::PreDrawGetText()
{
    LXString name = GetStyleName();
    name.Translate();
    if (InterfacePtr<ITextControlData> data{this}; data->GetString() != name)
        data->SetString(name, /*invalidate=*/false, /*notify=*/false);

    AdjustShortcutWidget();
    UpdateAllTextValues();
}

void StyleView::GetText(LXString& text) const
{
    text = Peek<ITextControlData>(this)->GetString();
    text.Translate();
    if (!text.IsEmpty())
        AdjustStyleName(GetShortcutWidgetID(), text, GetFont());
}

UIDRef StyleView::GetStyleUIDRef() const
{
    return GetStyleOfRow(GetParentWidget(this));
}

LXString StyleView::GetStyleName() const
{
    const auto rowText = QueryEnclosing<ITextControlData>(this);
    return rowText ? rowText->GetString() : kNullString;
}

void StyleView::AdjustStyleName(const WidgetID& shortcutID, LXString& name, const InterfaceFontInfo& font) const
{
    const IControlView* shortcut = FindInRow(shortcutID);
    if (!shortcut)
        return;

    const LXReal allowed = GetAllowedWidth(shortcut->GetFrame().left, GetFrame().left);
    NonMarkingRVXGraphicsContext context{Peek<IControlView>(this)};
    name = StringUtils::LXEllipsizeString(&context, allowed, name, font, kEllipsizeMiddle,
                                          /*wasShortened=*/nullptr, /*hasMnemonics=*/true);
}

LXReal StyleView::GetAllowedWidth(LXReal shortcutLeft, LXReal nameLeft) const
{
    return shortcutLeft - nameLeft - kGapBeforeShortcut;
}

void StyleView::AdjustShortcutWidget()
{
    auto* shortcut = dynamic_cast<KSStaticTextView*>(FindInRow(GetShortcutWidgetID()));
    if (!shortcut)
        return;

    LXString text;
    shortcut->GetText(text);
    LXRect frame = shortcut->GetFrame();
    LXRect newFrame = frame;
    AdjustShortCutRightSide(frame, newFrame);

    LXReal width = frame.Width();
    if (text != fMeasuredShortcut) {
        fMeasuredShortcut = text;
        width = MeasureHilited(shortcut, text);
    }

    newFrame.left = newFrame.right - width;
    if (newFrame != frame)
        shortcut->SetFrame(newFrame);
}

IControlView* StyleView::FindInRow(const WidgetID& id) const
{
    return FindDescendant(QueryEnclosing<IPanelControlData>(this), id);
}

/// The font of a hilited widget may be the wider one, and the text must fit in both.
LXReal StyleView::MeasureHilited(IControlView* widget, const LXString& text)
{
    const bool16 wasHilited = widget->IsHilited();
    widget->Hilite();
    const InterfaceFontInfo& font = UtilsBoss::QueryUtils<IWidgetUtils>()->GetWidgetFont(widget);
    widget->Hilite(wasHilited);

    NonMarkingRVXGraphicsContext context{this};
    return StringUtils::LXMeasureString(&context, text, font, /*hasMnemonics=*/true).x;
}

StyleShortCutView::StyleShortCutView(ILXUnknown* boss) : CVDStaticTextView(boss) {}

StyleShortCutView::~StyleShortCutView() = default;

void StyleShortCutView::GetText(LXString& text) const
{
    bool16 isOwn = false;
    text = GetShortCutString(isOwn);
    if (InterfacePtr<ITextControlData> data{this}; data->GetString() != text)
        data->SetString(text, /*invalidate=*/false);
    if (IsEnabled() != isOwn)
        Peek<IControlView>(this)->Enable(isOwn, /*invalidate=*/false);
}

UIDRef StyleShortCutView::GetStyleUIDRef() const
{
    return GetStyleOfRow(GetParentWidget(this));
}

VirtualKey StyleShortCutView::GetStyleShortcutKey(const UIDRef& style, Modifiers* modifiers) const
{
    const auto shortcut = Instantiate<IStyleShortcut>(style);
    return shortcut ? shortcut->GetShortcutKey(modifiers) : kVirtualNullKey;
}

LXString StyleShortCutView::GetShortCutString(bool16& isOwn) const
{
    isOwn = false;
    const UIDRef style = GetStyleUIDRef();
    if (!style.IsValid())
        return {};

    const InterfacePtr<IStyleNameTable> table{QueryCurrentWorkspace(), GetStyleNameTableIID()};
    if (!table || !style.dataBase->GetClass(style.uid).IsValid())
        return {};

    Modifiers modifiers = kNoModifiers;
    const VirtualKey key = GetStyleShortcutKey(style, &modifiers);
    const auto utils = UtilsBoss::QueryUtils<IShortcutUtils>();
    if (modifiers == kNoModifiers || !utils)
        return {};

    isOwn = utils->FindStyleWithShortcut(table, key, modifiers) == style.uid;
    return utils->GetShortcutText(key, modifiers, /*forDisplay=*/true);
}

StyleTypeIconView::StyleTypeIconView(ILXUnknown* boss) : CVDRollOverIconButtonView(boss) {}

StyleTypeIconView::~StyleTypeIconView() = default;

void StyleTypeIconView::KS_Draw(ksaui::inkrig::Inkrig* canvas) const
{
    if (ShouldDrawStyleIcon())
        KSIconSuiteButtonView::KS_Draw(canvas);
}

void StyleTypeIconView::PreDrawDoIconChange()
{
    if (!ShouldDrawStyleIcon())
        return;
    if (const RsrcID icon = GetStyleIconRsrcID(); icon != 0)
        SetRsrcID(icon);
}
