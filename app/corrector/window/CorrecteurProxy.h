#pragma once
// The object the errors panel places in each of its two pages as
// "correcteur": the page's "ClicSurBoutonSurligneErrStats(index)" clicks
// that bar of the page's histogram. Nothing else of ours is reachable from
// the page.

#include <string>

class QCHistogramme;
class StatistiquesErreursView;

class CorrecteurProxy {
public:
    CorrecteurProxy(StatistiquesErreursView* stats, QCHistogramme* histogramme)
        : mesStats(stats), monHistogramme(histogramme)
    {}

    static constexpr const char* kNom = "correcteur";
    // The page's message: "ClicSurBoutonSurligneErrStats(n)" with n a
    // whole number from 0; any other message does nothing.
    void recoisMessage(const std::string& message);
    void ClicSurBoutonSurligneErrStats(long index);

    StatistiquesErreursView* stats() const { return mesStats; }
    QCHistogramme* histogramme() const { return monHistogramme; }

    // The argument of "nom(argument)" when the message is that call and the
    // argument a whole number (quotes allowed around it); false otherwise.
    static bool LisAppel(const std::string& message, const std::string& nom, long& argument);

private:
    StatistiquesErreursView* mesStats;
    QCHistogramme* monHistogramme;
};
