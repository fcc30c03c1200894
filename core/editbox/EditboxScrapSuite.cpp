#include "core/editbox/EditboxScrapSuite.h"

#include "core/events/KeyFocusHandler.h"
#include "platform/host/Document.h"
#include "platform/host/StringUtils.h"
#include "platform/host/Subject.h"
#include "platform/host/text/TextModel.h"
#include "platform/toolkit/EditBoxData.h"

#include <boost/make_shared.hpp>

namespace {

/// What a box without a maximum of its own holds.
constexpr int32 kMostChars = 0x3FFF;

/// The selection of an edit box, as it was when this was made.
class Selection {
public:
    explicit Selection(const ILXUnknown* box)
        : fAttributes(box),
          fData(box),
          fStartUnit(fAttributes->GetStartOfSelection()),
          fStart(Text().UTF16IndexToCodePointIndex(fStartUnit)),
          fCount(Text().UTF16IndexToCodePointIndex(fAttributes->GetEndOfSelection()) - fStart)
    {
    }

    LXString GetText() const { return Text().Substring(fStart, fCount); }

    /// How many characters could stand in its place.
    int32 GetRoom() const
    {
        const int32 maximum = fAttributes->GetMaxNumChars();
        return (maximum != 0 ? maximum : kMostChars) - (Text().CharCount() - fCount);
    }

    void Delete() const { Show(WithoutSelection()); }

    void Replace(const LXString& with) const
    {
        LXString text = WithoutSelection();
        text.Insert(with, fStart);
        text.SetTranslatable(false);
        Show(text);
    }

    /// The distance from the selection's start counts UTF-16 units.
    void PutCaret(int32 distance = 0) const
    {
        fAttributes->SelectRange(fStartUnit + distance, fStartUnit + distance);
    }

private:
    const LXString& Text() const { return fData->GetString(); }

    LXString WithoutSelection() const
    {
        LXString text = Text();
        text.Remove(fStart, fCount);
        return text;
    }

    void Show(const LXString& text) const
    {
        fData->SetString(text, /*invalidate=*/true, /*notify=*/false, /*asApplied=*/false);
    }

    InterfacePtr<IEditBoxAttributes> fAttributes;
    InterfacePtr<ITextControlData> fData;
    int32 fStartUnit;
    int32 fStart;
    int32 fCount;
};

int32 SelectionLength(const ILXUnknown* box)
{
    const InterfacePtr<IEditBoxAttributes> attributes{box};
    return attributes->GetEndOfSelection() - attributes->GetStartOfSelection();
}

bool IsReadOnly(const ILXUnknown* box)
{
    return Peek<IEditBoxAttributes>(box)->IsEditboxReadOnly();
}

void ResetScrap(const IDataExchangeHandler* handler)
{
    const auto document = QueryDocumentOf(GetDataBase(handler));
    if (!document)
        return;
    if (const auto reset = Instantiate<IScrapReset>(document->GetWorkspace()))
        reset->Reset();
}

} // namespace

bool16 EditboxScrapSuite::CanClear() const
{
    return !IsReadOnly(this) && SelectionLength(this) > 0;
}

bool16 EditboxScrapSuite::CanCopy(IClipboardController* clipboard) const
{
    return clipboard->IsReady() && CanSelectionBeCopied();
}

bool16 EditboxScrapSuite::CanCut(IClipboardController* clipboard) const
{
    return CanCopy(clipboard) && CanClear();
}

bool16 EditboxScrapSuite::CanPaste(IClipboardController* clipboard) const
{
    return clipboard->IsReady() && CanSelectionAcceptPaste() && clipboard->QueryHandlerToPaste(kLXTextFlavor);
}

bool16 EditboxScrapSuite::CanPasteInside(IClipboardController*, IControlView* view, const LXPoint& point) const
{
    return view && point != kInvalidPoint ? CanPasteInsideAtPoint(view, point)
                                          : CanSelectionAcceptPasteInside();
}

bool16 EditboxScrapSuite::CanDeselectAll() const
{
    return SelectionLength(this) != 0;
}

bool16 EditboxScrapSuite::CanSelectionBeCopied() const
{
    return SelectionLength(this) > 0;
}

bool16 EditboxScrapSuite::CanSelectionAcceptPaste() const
{
    return !IsReadOnly(this);
}

void EditboxScrapSuite::BuildFlavorListForExternalize(IDataExchangeController* controller,
                                                      R8Vector<LXFlavor>& flavors) const
{
    if (const auto handler = controller->QueryHandler(kLXTextFlavor))
        handler->AddFlavorsForExternalize(flavors);
}

void EditboxScrapSuite::BuildFlavorListForInternalize(IDataExchangeController* controller,
                                                      R8Vector<LXFlavor>& flavors) const
{
    if (const auto handler = controller->QueryHandler(kLXTextFlavor))
        handler->AddFlavorsForInternalize(flavors);
}

ErrorCode EditboxScrapSuite::Clear()
{
    const Selection selection{this};
    selection.Delete();
    selection.PutCaret();
    return kSuccess;
}

ErrorCode EditboxScrapSuite::Copy(IClipboardController* clipboard)
{
    if (!clipboard->IsReady())
        return kFailure;

    clipboard->BeginCopy();
    const ErrorCode result = CopyToScrap(clipboard);
    clipboard->EndCopy();
    return result;
}

ErrorCode EditboxScrapSuite::Cut(IClipboardController* clipboard)
{
    return Copy(clipboard) == kSuccess ? Clear() : kFailure;
}

ErrorCode EditboxScrapSuite::Paste(IClipboardController* clipboard, IControlView* view, bool16)
{
    if (!clipboard->IsReady())
        return kFailure;

    // Also keeps the box, should an observer let go of it.
    const InterfacePtr<IEditBoxAttributes> attributes{this};
    clipboard->PrepareForPaste();
    const ErrorCode result = PasteFromScrap(clipboard, view, /*inPlace=*/false);
    if (result == kSuccess && attributes->ShouldNotifyEveryStroke()) {
        Broadcast(this, kTextStrokeMsg, ITextControlData::kIID);
        Broadcast(this, kTextChangedMsg, ITextControlData::kIID);
    }
    return result;
}

ErrorCode EditboxScrapSuite::DeselectAll()
{
    Selection{this}.PutCaret();
    return kSuccess;
}

ErrorCode EditboxScrapSuite::CopyToScrap(IDataExchangeController* controller)
{
    if (!controller->IsReady())
        return kFailure;

    const auto handler = controller->QueryHandler(kLXTextFlavor);
    if (!handler)
        return kFailure;

    controller->SetCurrentHandler(handler);
    ResetScrap(handler);
    const LXString selected = Selection{this}.GetText();
    return selected.IsEmpty() ? kSuccess : WriteScrap(handler, selected);
}

ErrorCode EditboxScrapSuite::PasteFromScrap(IDataExchangeController* controller, IControlView*, bool16)
{
    if (!controller->IsReady())
        return kFailure;

    const auto handler = controller->QueryCurrentHandler();
    if (!handler || handler->GetFlavor() != kLXTextFlavor)
        return kSuccess;

    const Selection selection{this};
    const LXString pasted = ReadScrap(handler, selection.GetRoom());
    if (pasted.IsEmpty())
        return kSuccess;

    selection.Replace(pasted);
    GiveKeyFocusTo(this);
    selection.PutCaret(pasted.UTF16Length());
    return kSuccess;
}

std::unique_ptr<LXString> EditboxScrapSuite::CreateStringForPaste(const char16_t* units, int32 count)
{
    WideString text{std::u16string_view{units, static_cast<std::size_t>(count)}};
    StringUtils::FilterString(text, StringUtils::kIgnoredCharsFilterArray);
    return std::make_unique<LXString>(StringUtils::ConvertToUIString(text));
}

std::unique_ptr<WideString> EditboxScrapSuite::CreateStringForCopy(const LXString& selected)
{
    return std::make_unique<WideString>(
        StringUtils::ConvertFromUIString(selected, StringUtils::kIgnoredCharsFilterArray));
}

ErrorCode EditboxScrapSuite::WriteScrap(IDataExchangeHandler* handler, const LXString& text)
{
    const InterfacePtr<IScrapData> scrap{handler};
    if (!scrap)
        return kFailure;

    scrap->Prepare();
    const InterfacePtr<ITextCommandFactory> commands{Instantiate<ITextModel>(scrap->GetStoryRef())};
    if (!commands)
        return kFailure;

    const auto insert =
        commands->CreateInsertCommand(0, boost::make_shared<WideString>(*CreateStringForCopy(text)));
    return insert && CmdUtils::ProcessCommand(insert) == kSuccess ? kSuccess : kFailure;
}

/// At most so many characters of the scrap's story, and never the one that closes it.
LXString EditboxScrapSuite::ReadScrap(IDataExchangeHandler* handler, int32 room)
{
    const InterfacePtr<IScrapData> scrap{handler};
    const auto story = scrap ? Instantiate<ITextModel>(scrap->GetStoryRef()) : nullptr;
    const InterfacePtr<ITextChunks> chunks{story};

    LXString text;
    for (int32 position = 0; chunks && position < story->GetLength() && text.CharCount() < room;) {
        ITextChunks::Chunk chunk = chunks->QueryChunkAt(position);
        if (chunk.length == 0)
            break;

        position += chunk.length;
        const bool closesStory = position == story->GetRange(0).End();
        WideString piece;
        chunk.start.AppendToStringAndIncrement(piece, chunk.length - (closesStory ? 1 : 0));
        const auto filtered = CreateStringForPaste(piece.Units().data(), piece.UTF16Length());
        text.Append(filtered->Substring(0, room - text.CharCount()));
    }
    return text;
}
