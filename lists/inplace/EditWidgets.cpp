#include "lists/inplace/EditWidgets.h"

EditWidgets::EditWidgets(const ILXUnknown* row)
    : staticText(Hold(FindDescendant(row, kInLineStaticTextWidgetID))),
      editor(Hold(FindDescendant(row, kInLineEditWidgetID)))
{
    if (InterfacePtr<IInLineEditEditingAttributes> attributes{row})
        type = attributes->GetEditWidgetType();
    if (InterfacePtr<IEditBoxAttributes> box{editor}; box && MayHaveAssociate())
        associate = Hold(FindDescendant(row, box->GetNudgeButtonWidgetID()));
}

IControlView* EditWidgets::FindTypingTarget() const
{
    return type == kInLineNudgeEditBox ? FindDescendant(editor, kCompoundEditWidgetID) : editor.Get();
}

IControlView* EditWidgets::FindDropDown() const
{
    if (type == kInLineNudgeEditBox)
        return FindDescendant(editor, kCompoundFocusWidgetID);
    if (type != kInLineDropDownList)
        return nullptr;

    IControlView* inner = FindDescendant(editor, kInLineEditWidgetID);
    return inner ? inner : editor.Get();
}

void EditWidgets::ShowEditor(bool show) const
{
    for (IControlView* widget : {editor.Get(), associate.Get()}) {
        if (widget && show)
            widget->Show();
        else if (widget)
            widget->Hide();
    }
}
