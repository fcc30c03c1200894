/*
 * Searches a master list of nodes for a text and offers the matches in three tiers: names that
 * begin with it, names that contain it further in, and names that merely have all its characters.
 * SearchAndSort clears the tiers, has PerformSearch fill them through AddToResults, sorts each by
 * itself and joins them into the list it hands to SetList. The second and third tiers are members,
 * while the first is passed along as the results.
 */
#include "lists/styles/GenericFindListData.h"

#include <vector>

namespace {

LXString UpperCased(LXString text)
{
    text.SetTranslatable(false);
    text.ToUpper();
    return text;
}

struct SortKey {
    explicit SortKey(const QuickApplyFindListNode& node)
        : name(UpperCased(node.name)), isOfOtherKind(node.kind != QuickApplyFindListNode::kLeadingKind)
    {
    }

    // Compares the members in the order of their declaration: the name first, then the kind. Of
    // two equal names the one of the leading kind comes first, as false is less than true.
    auto operator<=>(const SortKey&) const = default;

    WideString name;
    bool isOfOtherKind;
};

/// In the order of LessFindListNode, with each name upper-cased only once.
void AppendSorted(const FindListNodes& tier, FindListNodes& offered)
{
    // Holds pointers into the tier, which must not change until the nodes have been copied out.
    std::vector<KeyValuePair<SortKey, const QuickApplyFindListNode*>> keyed;
    keyed.reserve(tier.size());
    for (const QuickApplyFindListNode& node : tier)
        keyed.push_back({SortKey{node}, &node});

    std::ranges::sort(keyed, [](const auto& a, const auto& b) { return a.key < b.key; });
    for (const auto& [key, node] : keyed)
        offered.push_back(*node);
}

bool PassesFilter(const QuickApplyFindListNode& node, const FindListKinds* kinds)
{
    // A null or empty list of kinds lets every node pass.
    return !kinds || kinds->empty() || std::ranges::count(*kinds, static_cast<uint32>(node.kind)) > 0;
}

/// Of a name that contains the text. A longer text that occurs a second time counts as one inside the name.
bool BeginsWith(const LXString& name, const LXString& text)
{
    return name.IndexOfString(text, /*from=*/1) == kNotFound ||
           (text.CharCount() == 1 && text.GetWChar(0) == name.GetWChar(0));
}

// Neither order nor number matters: "TBL" fits "TABLE", and "BB" fits "ABC".
bool ContainsEachCharacter(const LXString& name, const LXString& text)
{
    for (int32 i = 0; i < text.CharCount(); ++i) {
        if (name.IndexOfWChar(text.GetWChar(i)) == kNotFound)
            return false;
    }
    return true;
}

void TakeOver(std::unique_ptr<FindListNodes>& held, FindListNodes* list)
{
    // Owns the list from here on. The list that is held already is left alone, since resetting to
    // the same pointer would delete it. Null becomes an empty list, so the held pointer isn't null
    // afterwards.
    if (list != held.get())
        held.reset(list ? list : new FindListNodes);
}

} // namespace

bool LessFindListNode(const QuickApplyFindListNode& a, const QuickApplyFindListNode& b)
{
    return SortKey{a} < SortKey{b};
}

GenericFindListData::GenericFindListData(ILXUnknown* boss) : CLXUnknown(boss) {}

GenericFindListData::GenericFindListData(const GenericFindListData& other) : CLXUnknown(other)
{
    *this = other;
}

// Copies the content of the lists and not their pointers, so each object goes on owning its own.
GenericFindListData& GenericFindListData::operator=(const GenericFindListData& other)
{
    CLXUnknown::operator=(other);
    fSecondTier = other.fSecondTier;
    fThirdTier = other.fThirdTier;
    *fResults = *other.fResults;
    *fMasterList = *other.fMasterList;
    return *this;
}

GenericFindListData::~GenericFindListData() = default;

void GenericFindListData::SetMasterList(FindListNodes* items)
{
    TakeOver(fMasterList, items);
}

void GenericFindListData::SetList(FindListNodes* matches)
{
    TakeOver(fResults, matches);
}

void GenericFindListData::SearchAndSort(const LXString& text, const FindListKinds* kinds)
{
    const FindListNodes* master = GetMasterList();
    FindListNodes firstTier;
    fSecondTier.clear();
    fThirdTier.clear();
    // For "an", "Andes" lands in the first tier, "Banner" in the second and "Nada" in the third.
    PerformSearch(UpperCased(text), kinds, &firstTier, master);

    auto offered = std::make_unique<FindListNodes>();
    offered->reserve(firstTier.size() + fSecondTier.size() + fThirdTier.size());
    for (const FindListNodes* tier : {&firstTier, &fSecondTier, &fThirdTier})
        AppendSorted(*tier, *offered);
    SetList(offered.release());
}

// Expects the text in upper case, since it is compared with upper-cased names. An empty text
// offers each node that passes the filter, all in the results.
void GenericFindListData::PerformSearch(const LXString& upperText, const FindListKinds* kinds,
                                        FindListNodes* results, const FindListNodes* master)
{
    if (upperText.IsEmpty())
        results->clear();
    if (!master)
        return;

    for (const QuickApplyFindListNode& node : *master) {
        if (!upperText.IsEmpty())
            AddToResults(node, upperText, results, kinds);
        else if (PassesFilter(node, kinds))
            results->push_back(node);
    }
}

void GenericFindListData::AddToResults(const QuickApplyFindListNode& node, const LXString& upperText,
                                       FindListNodes* results, const FindListKinds* kinds)
{
    if (!PassesFilter(node, kinds))
        return;

    const LXString name = UpperCased(node.name);
    // BeginsWith relies on this test, as it doesn't check that the text occurs at all.
    if (name.IndexOfString(upperText) != kNotFound)
        (BeginsWith(name, upperText) ? *results : fSecondTier).push_back(node);
    else if (ContainsEachCharacter(name, upperText))
        fThirdTier.push_back(node);
}
