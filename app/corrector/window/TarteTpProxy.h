#pragma once
// The object the tenses panel places in its page as "tarte": the page's
// "setSelectedIndex(index)" selects that slice of the pie. Nothing else of
// ours is reachable from the page.

#include <string>

class StatistiquesTempsView;

class TarteTpProxy {
public:
    explicit TarteTpProxy(StatistiquesTempsView* stats) : mesStats(stats) {}

    static constexpr const char* kNom = "tarte";
    // Any other message, or an index that is no whole number, does nothing.
    void recoisMessage(const std::string& message);
    void setSelectedIndex(long index);

    StatistiquesTempsView* stats() const { return mesStats; }

private:
    StatistiquesTempsView* mesStats;
};
