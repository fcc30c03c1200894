/*
 * Turns a tree of Widget descriptions into live views, and answers simple questions about a
 * widget's place and text. Each view is created from its boss, described, written and read back,
 * and then given its children, which go through the same steps recursively. InstallWidgets has to
 * define the basic widget boss before bosses that build on it can supply a parent and a toolkit
 * node.
 */
#include "standin/toolkit/Widgets.h"

#include "platform/toolkit/Nodes.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "standin/host/Host.h"
#include "standin/host/MemoryStream.h"
#include "standin/host/Session.h"
#include "standin/host/Subject.h"
#include "standin/toolkit/WidgetUtils.h"

namespace standin {

namespace {

class WidgetParent : public CLXUnknown<IWidgetParent> {
public:
    using CLXUnknown::CLXUnknown;

    ILXUnknown* GetParent() const override { return fParent.Get(); }
    void SetParent(ILXUnknown* parent) override { fParent = Peek<ILXUnknown>(parent); }

    InterfacePtr<ILXUnknown> QueryParentFor(LXIID iid) const override
    {
        return QueryOwnOrEnclosing<ILXUnknown>(GetParent(), iid);
    }

private:
    // Weak, so that a child doesn't keep its parent alive.
    WeakPtr<ILXUnknown> fParent;
};

class HostedControl : public CLXUnknown<IHostedControl> {
public:
    using CLXUnknown::CLXUnknown;

    ksaui::ui::UI_Node* GetNode() const override { return fNode.get(); }

private:
    std::shared_ptr<ksaui::ui::UI_Node> fNode =
        std::make_shared<ksaui::ui::UI_SubView>(Peek<IControlView>(this));
};

void Describe(IControlView* view, const Widget& widget)
{
    view->SetRsrcPluginID(widget.rsrcPlugIn);
    view->Init(widget.id, widget.frame, widget.rsrcID);
    view->SetFrameBinding(widget.binding);
    if (!widget.visible)
        view->Hide();
    if (!widget.enabled)
        view->Disable();

    // An empty text leaves the data as the boss made it. Nothing is redrawn or notified, because
    // the view is still being built.
    if (InterfacePtr<ITextControlData> data{view}; data && !widget.text.IsEmpty())
        data->SetString(Translated(widget.text), /*invalidate=*/false, /*notify=*/false);
    // Runs last, so it can override the frame, visibility or text set above.
    if (widget.setUp)
        widget.setUp(view);
}

} // namespace

InterfacePtr<IControlView> Build(const Widget& tree, IDataBase* dataBase)
{
    // The children are made without DoPostCreate too; it is called here once, on the root, when
    // the whole tree stands.
    auto view = BuildWithoutPostCreate(tree, dataBase);
    view->DoPostCreate();
    return view;
}

InterfacePtr<IControlView> BuildWithoutPostCreate(const Widget& tree, IDataBase* dataBase)
{
    auto view = CreateObject<IControlView>(dataBase, tree.boss);
    Require(view, "a widget's boss class is defined and has a view");
    Describe(view, tree);

    // The host reads a view from its resource, and some views finish themselves as they are read.
    Read(view, IControlView::kIID, Write(view, IControlView::kIID));

    const InterfacePtr<IPanelControlData> panel{view};
    Require(panel || tree.children.empty(), "a widget with children has panel data");
    for (const Widget& child : tree.children)
        panel->AddWidget(BuildWithoutPostCreate(child, dataBase));
    return view;
}

RECT VisibleBoxOf(const IControlView* widget)
{
    // Clips recursively, from the outermost view inwards. A box {10, 10, 110, 40} in a parent
    // whose visible box is {0, 0, 80, 100} gives {10, 10, 80, 40}; without any overlap the result
    // is an empty rectangle.
    RECT box = widget->GetBBox();
    if (const auto parent = QueryEnclosing<IControlView>(widget)) {
        const RECT room = VisibleBoxOf(parent);
        IntersectRect(&box, &box, &room);
    }
    return box;
}

POINT ScreenCenterOf(const IControlView* widget)
{
    return ToSys(widget->ViewToGlobal(widget->GetLocalFrame().Center()));
}

void InvalidateWidget(const ILXUnknown* widget)
{
    if (InterfacePtr<IControlView> view{widget})
        view->Invalidate();
}

const LXString& TextOf(const ILXUnknown* widget)
{
    const InterfacePtr<ITextControlData> data{widget};
    return data ? data->GetString() : kNullString;
}

void InstallWidgets()
{
    DefineBoss(kWidgetBoss).With<Subject>().With<WidgetParent>().With<HostedControl>();
    DefineBoss(kUtilsBoss).With<WidgetUtils>();
}

} // namespace standin
