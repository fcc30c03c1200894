#pragma once

#include "core/plugin/Export.h"
#include "platform/host/styles/FindList.h"

#include <memory>

/// By name without regard to case; among equal names, the leading kind first.
GIZMOTRAY_EXPORT bool LessFindListNode(const QuickApplyFindListNode& a, const QuickApplyFindListNode& b);

/// The data behind a quick-apply list. It offers the matches in three tiers, each sorted by LessFindListNode:
/// names that begin with the typed text, names that contain it, and names that contain each of its characters.
class GIZMOTRAY_EXPORT GenericFindListData : public CLXUnknown<IKillerFindListData> {
public:
    explicit GenericFindListData(ILXUnknown* boss);
    /// A copy has lists of its own.
    GenericFindListData(const GenericFindListData& other);
    GenericFindListData& operator=(const GenericFindListData& other);

    /// Each setter takes over a list made with new, and deletes the one before. Null is an empty list.
    void SetMasterList(FindListNodes* items) override;
    FindListNodes* GetMasterList() override { return fMasterList.get(); }
    void SetList(FindListNodes* matches) override;
    FindListNodes* GetList() override { return fResults.get(); }
    void SearchAndSort(const LXString& text, const FindListKinds* kinds) override;
    int32 GetRootID() const override { return kNoRoot; }
    void SelectFirstItem(bool16) override {}
    void SetApplySelectedItem(bool16) override {}
    bool16 GetApplySelectedItem() const override { return false; }

    virtual ~GenericFindListData();

protected:
    /// Called once for each search, to put the first tier into the results and the others into their fields.
    virtual void PerformSearch(const LXString& upperText, const FindListKinds* kinds, FindListNodes* results,
                               const FindListNodes* master);
    /// Called for each item, unless the text is empty, to put it into its tier if it matches.
    virtual void AddToResults(const QuickApplyFindListNode& node, const LXString& upperText,
                              FindListNodes* results, const FindListKinds* kinds);

    FindListNodes fSecondTier;
    FindListNodes fThirdTier;

private:
    static constexpr int32 kNoRoot = -1;

    std::unique_ptr<FindListNodes> fResults = std::make_unique<FindListNodes>();
    std::unique_ptr<FindListNodes> fMasterList = std::make_unique<FindListNodes>();
};
