/*
 * Checks which names a search offers for typed text and in what order, by filling a master list,
 * searching it and joining the result into one string.
 */
#include "lists/styles/GenericFindListData.h"
#include "tests/support/HostTest.h"

namespace {

struct FindList : HostTest {
    std::string Offered(const LXString& typed, const FindListKinds& kinds = {})
    {
        data->SearchAndSort(typed, &kinds);
        std::string names;
        for (const auto& node : *data->GetList())
            names += (names.empty() ? "" : ", ") + node.name.ToUTF8();
        return names;
    }

    InterfacePtr<GenericFindListData> data = Make<GenericFindListData>();
};

TEST_F(FindList, OffersMatchesInThreeTiers)
{
    // "bo" starts Body and Bold Italic, starts a later word of Heading Body, and has its letters
    // in order but apart in Table Footnote; Subhead has no "o" and drops out.
    const struct {
        std::vector<const char*> names;
        const char* typed;
        const char* offered;
    } cases[] = {
        {{"Body", "Caption", "Heading Body", "Subhead", "Bold Italic", "Table Footnote"},
         "bo",
         "Body, Bold Italic, Heading Body, Table Footnote"},
        {{"Abbey", "Bulb"}, "b", "Bulb, Abbey"},
        {{"Abab", "Abc"}, "ab", "Abc, Abab"},
        {{"b", "C", "A"}, "", "A, b, C"},
    };
    for (const auto& [names, typed, offered] : cases) {
        // Leaves an empty list in place, which GetMasterList then hands out for filling.
        data->SetMasterList(nullptr);
        for (const char* name : names)
            data->GetMasterList()->emplace_back(name, /*kind=*/0);
        EXPECT_EQ(Offered(typed), offered);
    }
}

TEST_F(FindList, FiltersByKindAndPutsTheLeadingKindFirst)
{
    data->SetMasterList(
        new FindListNodes{{"BODY", 1}, {"Body", QuickApplyFindListNode::kLeadingKind}, {"Bold", 2}});
    // Setting the list that is already held must not delete it.
    data->SetMasterList(data->GetMasterList());
    EXPECT_EQ(Offered("bo"), "Body, BODY, Bold");
    EXPECT_EQ(Offered("bo", {2, 1}), "BODY, Bold");
    EXPECT_EQ(Offered("", {2}), "Bold");

    // The copy has nodes of its own: its three outlast the reset of the original.
    GenericFindListData copy{*data.Get()};
    data->SetMasterList(nullptr);
    EXPECT_EQ(copy.GetMasterList()->size(), 3u);
}

} // namespace
