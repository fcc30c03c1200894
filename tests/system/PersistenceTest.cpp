#include "core/data/AssociatedWidgetAttributes.h"
#include "core/data/CCounterControlData.h"
#include "core/data/CIntegerControlData.h"
#include "core/data/InLineEditEditingAttributes.h"
#include "core/drawing/PNGIcon.h"
#include "core/observers/CControlViewObservers.h"
#include "core/values/CTextDataValidation.h"
#include "core/values/CTextValue.h"
#include "dialogs/base/CDialog.h"
#include "dialogs/objectstyles/CObjStylesSelDlgSwitcher.h"
#include "dialogs/objectstyles/ObjStylesSelDialogNodeID.h"
#include "dialogs/selectable/CSelectableDialogSwitcher.h"
#include "lists/nodes/NodeIDs.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/lists/NameList.h"
#include "sample/views/Views.h"
#include "standin/host/DataBase.h"
#include "tests/support/HostTest.h"
#include "tools/toolbox/CTool.h"
#include "tools/toolbox/ToolRecord.h"
#include "windows/documents/AbstractWindow.h"
#include "windows/menus/MenuNodeID.h"
#include "windows/menus/OwnerDrawMenu.h"
#include "windows/panels/SetsDetailControllers.h"
#include "windows/panels/SizePanelDetailController.h"
#include "writing/view/StoryViewData.h"

#include <atomic>
#include <functional>
#include <random>

// The sanitizers' own hooks, which see every block that the heap hands out.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

namespace {

/// Knows the largest block that the heap has handed out while it lives.
class AllocationWatch {
public:
    AllocationWatch()
    {
        static const int installed = __sanitizer_install_malloc_and_free_hooks(&OnAllocate, &OnFree);
        EXPECT_NE(installed, 0) << "without its hooks the heap cannot be watched";
        sLargest = 0;
        sWatching = true;
    }
    ~AllocationWatch() { sWatching = false; }

    std::size_t Largest() const { return sLargest; }

private:
    static void OnAllocate(const volatile void*, std::size_t size)
    {
        if (sWatching && size > sLargest)
            sLargest = size;
    }
    static void OnFree(const volatile void*) {}

    static inline std::atomic<bool> sWatching = false;
    static inline std::atomic<std::size_t> sLargest = 0;
};

/// What a stream of that many bytes can justify: a boss or two, and a few times its own size.
std::size_t JustifiedBy(std::size_t byteCount)
{
    return 4096 + 64 * byteCount;
}

/// What a fresh object made of the bytes that it read: whether they were enough, and what it writes in turn.
struct ReadBack {
    bool whole;
    Bytes written;
};

/// One row of the table: a filled object's stream, and a fresh object that reads bytes.
struct PersistentClass {
    const char* name;
    Bytes filled;
    std::function<ReadBack(const Bytes&)> readIntoFresh;
};

/// For an implementation on a boss, filled by reading the bytes of a stream: fresh() makes a boss that has it.
PersistentClass OnBoss(const char* name, LXIID iid, Bytes filled, auto fresh)
{
    return {name, std::move(filled), [=](const Bytes& bytes) {
                const auto object = fresh();
                const bool whole = Read(object, iid, bytes);
                return ReadBack{whole, Write(object, iid)};
            }};
}

/// The same, filled through its own setters.
PersistentClass OnBoss(const char* name, LXIID iid, const ILXUnknown* filled, auto fresh)
{
    return OnBoss(name, iid, Write(filled, iid), fresh);
}

/// For an object that moves itself with readWrite(object, stream).
template <class Object>
PersistentClass Plain(const char* name, Bytes filled, std::function<Object()> fresh, auto readWrite)
{
    return {name, std::move(filled), [=](const Bytes& bytes) {
                Object object = fresh();
                MemoryStream stored{bytes};
                readWrite(object, &stored);
                MemoryStream written;
                readWrite(object, &written);
                return ReadBack{!stored.HasFailed(), written.GetBytes()};
            }};
}

/// For a node ID: blank() makes one that reads.
PersistentClass OfNode(const char* name, const NodeID& filled, std::function<NodeID()> blank)
{
    return {name, Written(filled), [=](const Bytes& bytes) {
                NodeID node = blank();
                MemoryStream stored{bytes};
                node->Read(&stored);
                return ReadBack{!stored.HasFailed(), Written(node)};
            }};
}

Bytes Joined(std::initializer_list<Bytes> parts)
{
    Bytes joined;
    for (const Bytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

/// Every persistent class of the library, each with a stream in which every field has a value of its own.
class Persistence : public HostTest {
protected:
    static constexpr ActionID kCut{501}, kCopy{502};

    std::vector<PersistentClass> Table()
    {
        std::vector<PersistentClass> table;
        for (auto part :
             {ControlDataClasses(), ViewClasses(), DialogAndWindowClasses(), PlainClasses(), NodeIDClasses()})
            std::ranges::move(part, std::back_inserter(table));
        return table;
    }

    std::vector<PersistentClass> ControlDataClasses()
    {
        const auto associated = Make<AssociatedWidgetAttributes>();
        associated->SetAssociatedWidgetID(WidgetID{7});
        associated->SetAssociatedActionID(kCopy);

        const auto counter = Make<CCounterControlData>();
        counter->SetMinimum(-5);
        counter->SetMaximum(50);
        counter->SetValue(7);
        counter->SetIncrement(2);
        counter->SetIncrementMultiple(20);

        const auto integer = Make<CIntegerControlData>();
        integer->SetValue(-42);

        const auto editing = Make<InLineEditEditingAttributes>();
        editing->SetIsEditable(false);
        editing->SetTakeKeyboardFocus(true);

        const auto validation = Make<CTextDataValidation>();
        validation->EnableRangeChecking();
        validation->AllowBlankEntry();
        validation->SetLowerLimit(-3.5);
        validation->SetUpperLimit(100);
        validation->SetRestoreLastValueOnError(false);

        return {
            OnBoss("AssociatedWidgetAttributes", associated->kIID, associated,
                   Make<AssociatedWidgetAttributes>),
            OnBoss("CCounterControlData", counter->kIID, counter, Make<CCounterControlData>),
            OnBoss("CIntegerControlData", integer->kIID, integer, Make<CIntegerControlData>),
            OnBoss("CPanelControlData", IPanelControlData::kIID, panel, [&] { return StoredPanel(); }),
            OnBoss("InLineEditEditingAttributes", editing->kIID, editing, Make<InLineEditEditingAttributes>),
            OnBoss("CControlViewObservers", IControlViewObservers::kIID,
                   BytesOf(2, IControlView::kIID, LXIID{0x9002}), Make<CControlViewObservers>),
            OnBoss("CTextDataValidation", validation->kIID, validation, Make<CTextDataValidation>),
            OnBoss("CTextValue", ITextValue::kIID, BytesOf(int16{2}, 7.5, bool16{false}, int32{1}, u'a'),
                   Make<CTextValue>),
        };
    }

    static std::vector<PersistentClass> ViewClasses()
    {
        const auto link = Build({kLinkBoss, WidgetID{41}, {0, 0, 100, 20}, "A link"});
        const auto grid = Build({.boss = kGridPanelBoss, .id = WidgetID{42}, .frame = {0, 0, 60, 40}});
        const auto row = Build({.boss = kNameRowBoss, .id = WidgetID{43}, .frame = {0, 0, 100, 20}});

        return {
            OnBoss("ClickableStaticTextView", IControlView::kIID, link, [] { return Build({kLinkBoss}); }),
            OnBoss("GridPanel", IControlView::kIID, grid, [] { return Build({kGridPanelBoss}); }),
            OnBoss("InLineEditView", IControlView::kIID, row, [] { return Build({kNameRowBoss}); }),
        };
    }

    static std::vector<PersistentClass> DialogAndWindowClasses()
    {
        constexpr WidgetID kGroup{11}, kList{12}, kTitle{13};
        const auto switcherTable = [&] {
            return Joined({BytesOf(1, ServiceID{0x77}, int16{true}, kGroup, kList, kTitle, int16{true}, 2),
                           BytesOf(WidgetID{21}, 1, int16{true}, int16{false}),
                           BytesOf(WidgetID{22}, -1, int16{false}, int16{true})});
        };

        const auto dialog = Make<CDialog>();
        dialog->SetDialogType(IDialog::kMovableModal);
        dialog->SetBufferCommands(true);
        dialog->SetDialogPanelID(WidgetID{31});
        dialog->SetDialogPositioningAlgorithm(IDialog::kCenteredHigh);
        dialog->SetDefaultButton(WidgetID{32});

        const auto tool = Make<CTool>();
        tool->SetName("Pen");
        tool->SetToolHint("Draws paths");
        tool->SetActionID(ActionID{7});

        return {
            OnBoss("CDialog", dialog->kIID, dialog, Make<CDialog>),
            OnBoss("CSelectableDialogSwitcher", ISelectableDialogSwitcher::kIID, switcherTable(),
                   Make<CSelectableDialogSwitcher>),
            OnBoss("CObjStylesSelDlgSwitcher", ISelectableDialogSwitcher::kIID, switcherTable(),
                   Make<CObjStylesSelDlgSwitcher>),
            OnBoss("OwnerDrawMenu", IOwnerDrawMenu::kIID, BytesOf(2, kCut, 1, kCopy, 0), Make<OwnerDrawMenu>),
            OnBoss("SetsPanelDetailController", IPanelDetailController::kIID,
                   BytesOf(int16{1}, 3, 1, 1, 2, 3, 1, 2, 2, 3, int16{2}), Make<SetsPanelDetailController>),
            OnBoss("SizePanelDetailController", ISizePanelDetailController::kIID,
                   BytesOf(bool16{false}, 200.0, 300.0, 215.0, 325.0), Make<SizePanelDetailController>),
            OnBoss("CTool", tool->kIID, tool, Make<CTool>),
            OnBoss("AbstractWindow", IWindow::kIID, Bytes{}, Make<AbstractWindow>),
        };
    }

    /// Objects that are no implementations of a boss.
    static std::vector<PersistentClass> PlainClasses()
    {
        return {
            Plain<PNGIcon>(
                "PNGIcon", BytesOf(kSamplePlugIn, RsrcID{1203}, bool16{true}), [] { return PNGIcon{}; },
                [](PNGIcon& icon, ILXStream* stream) { icon.ReadWrite(stream, kInvalidImpl); }),
            Plain<ToolRecord>(
                "ToolRecord", BytesOf(UID{3}, 2, 3, ClassID{4}, 5, int16{1203}, PluginID{6}),
                [] { return ToolRecord{}; },
                [](ToolRecord& record, ILXStream* stream) { record.ReadWrite(stream); }),
            Plain<InterfacePtr<BaseStoryThreadData>>(
                "BaseStoryThreadData", BytesOf(UID{5}, int32{2}), Make<BaseStoryThreadData>,
                [](auto& thread, ILXStream* stream) { thread->SnapshotReadWrite(stream, kInvalidImpl); }),
        };
    }

    static std::vector<PersistentClass> NodeIDClasses()
    {
        return {
            OfNode("IntNodeID", IntNodeID::Create(-7), [] { return IntNodeID::Create(0); }),
            OfNode("StringNodeID", StringNodeID::Create("Body"), [] { return StringNodeID::Create(); }),
            OfNode("FileNodeID", FileNodeID::Create("Art\\Map"), [] { return FileNodeID::Create(); }),
            OfNode("EffectsDlgNodeID", EffectsDlgNodeID::Create("Shadow", IXPAttributeSuite::kTargetObject),
                   [] { return EffectsDlgNodeID::Create(IXPAttributeSuite::kTargetAll); }),
            OfNode("MenuNodeID", MenuNodeID::Create("Main:&Edit:Copy", kCopy),
                   [] { return MenuNodeID::Create(); }),
            OfNode("ObjStylesSelDialogNodeID",
                   ObjStylesSelDialogNodeID::Create(true, {ClassID{1}}, {ClassID{2}, ClassID{3}}, "Fill"),
                   [] { return ObjStylesSelDialogNodeID::Create(false, {}, {}, ""); }),
        };
    }

    InterfacePtr<IControlView> StoredPanel(std::vector<Widget> children = {})
    {
        return Build({.boss = kPanelBoss, .children = children}, &dataBase);
    }

    DataBase dataBase;
    InterfacePtr<IControlView> panel = StoredPanel({
        {kStaticTextBoss, WidgetID{1}},
        {.boss = kPanelBoss, .id = WidgetID{2}, .children = {{kStaticTextBoss, WidgetID{21}}}},
    });
};

TEST_F(Persistence, EachClassComesBackFromItsStream)
{
    for (const auto& [name, filled, readIntoFresh] : Table()) {
        const auto [whole, written] = readIntoFresh(filled);
        EXPECT_TRUE(whole) << name;
        EXPECT_EQ(written, filled) << name;
    }
}

TEST_F(Persistence, ACutShortStreamFailsAndAsksForNoMoreThanItHolds)
{
    for (const auto& [name, filled, readIntoFresh] : Table()) {
        for (std::size_t length = 0; length < filled.size(); ++length) {
            const Bytes cut{filled.begin(), filled.begin() + length};
            const AllocationWatch watch;
            EXPECT_FALSE(readIntoFresh(cut).whole) << name << " cut to " << length;
            EXPECT_LE(watch.Largest(), JustifiedBy(length)) << name << " cut to " << length;
        }
    }
}

/// Counts and sizes that are negative, huge or the least integer, written over each place in turn; the four
/// bytes at each place repeated over the next four, as a reference that comes twice; then bytes changed at
/// random.
std::vector<Bytes> DamagedCopiesOf(const Bytes& filled, std::mt19937& random)
{
    const uint8 patterns[][4] = {{0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0x7F}, {0, 0, 0, 0x80}};
    std::vector<Bytes> damaged;
    for (std::size_t offset = 0; offset < filled.size(); ++offset) {
        for (const auto& pattern : patterns) {
            Bytes copy = filled;
            std::copy_n(pattern, std::min<std::size_t>(4, copy.size() - offset), copy.begin() + offset);
            damaged.push_back(std::move(copy));
        }
        if (offset + 8 <= filled.size()) {
            Bytes copy = filled;
            std::copy_n(filled.begin() + offset, 4, copy.begin() + offset + 4);
            damaged.push_back(std::move(copy));
        }
    }
    for (int32 i = 0; i < 50 && !filled.empty(); ++i) {
        Bytes copy = filled;
        for (int32 changes = 1 + random() % 3; changes > 0; --changes)
            copy[random() % copy.size()] = static_cast<uint8>(random());
        damaged.push_back(std::move(copy));
    }
    return damaged;
}

TEST_F(Persistence, ADamagedStreamAsksForNoMoreThanItHolds)
{
    std::mt19937 random{15};
    for (const auto& [name, filled, readIntoFresh] : Table()) {
        for (const Bytes& bytes : DamagedCopiesOf(filled, random)) {
            const AllocationWatch watch;
            readIntoFresh(bytes);
            EXPECT_LE(watch.Largest(), JustifiedBy(bytes.size())) << name;
        }
    }
}

} // namespace
