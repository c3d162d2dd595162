/*
 * Turns a text message from the page into a click on a histogram bar: recoisMessage has LisAppel
 * parse it, and a well-formed call goes on to the statistics view with its index.
 */
#include "app/corrector/window/CorrecteurProxy.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "app/corrector/window/StatistiquesErreursView.h"
#include "controls/QCHistogramme.h"

bool CorrecteurProxy::LisAppel(const std::string& message, const std::string& nom, long& argument)
{
    // The 2 counts both parentheses, so the character read at nom.size() exists.
    if (message.size() < nom.size() + 2 || message.compare(0, nom.size(), nom) != 0) return false;
    if (message[nom.size()] != '(' || message.back() != ')') return false;
    std::string a = message.substr(nom.size() + 1, message.size() - nom.size() - 2);
    const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (!a.empty() && blanc(a.front())) a.erase(a.begin());
    while (!a.empty() && blanc(a.back())) a.pop_back();
    // One matching pair of quotes goes: '12' gives 12, while '12" keeps them and fails the digit
    // test.
    if (a.size() >= 2 && (a.front() == '"' || a.front() == '\'') && a.back() == a.front())
        a = a.substr(1, a.size() - 2);
    // Nine digits at most keep the number within a 32-bit long; a sign is refused below.
    if (a.empty() || a.size() > 9) return false;
    for (const char c : a)
        if (c < '0' || c > '9') return false;
    argument = std::strtol(a.c_str(), nullptr, 10);
    return true;
}

void CorrecteurProxy::recoisMessage(const std::string& message)
{
    long index = 0;
    if (LisAppel(message, "ClicSurBoutonSurligneErrStats", index)) ClicSurBoutonSurligneErrStats(index);
}

void CorrecteurProxy::ClicSurBoutonSurligneErrStats(long index)
{
    if (mesStats == nullptr || monHistogramme == nullptr) return;
    // The bar is set first because the view receives only the histogram.
    monHistogramme->setClickedBar(index);
    mesStats->clicSurBoutonSurligneErrStats(*monHistogramme);
}
