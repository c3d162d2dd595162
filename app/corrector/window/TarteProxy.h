#pragma once
// The object the categories panel places in its page as "tarte": the
// page's "setSelectedIndex(index)" selects that slice of the pie,
// "afficherToutesLesCategories" and "cacherLesCategoriesRares" show all
// twelve categories or only the five main ones. Nothing else of ours is
// reachable from the page.

#include <string>

class StatistiquesCategoriesView;

class TarteProxy {
public:
    explicit TarteProxy(StatistiquesCategoriesView* stats) : mesStats(stats) {}

    static constexpr const char* kNom = "tarte";
    // Any other message, or an index that is no whole number, does nothing.
    void recoisMessage(const std::string& message);
    void setSelectedIndex(long index);

    StatistiquesCategoriesView* stats() const { return mesStats; }

private:
    StatistiquesCategoriesView* mesStats;
};
