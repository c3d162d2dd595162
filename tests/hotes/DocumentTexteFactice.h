/*
 * Serves one in-memory text over IPC by binding selector names to small lambdas that read or
 * change the fields of a single object. Racine makes the IPC object and Ajoute fills it, so a
 * caller can also add the same selectors to an object it already has. A host message is first
 * written to the journal, then answered from the current fields; messages whose selector starts
 * with "essai" skip the journal and let a test set or read those same fields. Answers are returned
 * at once, and failed checks change nothing and raise no error. Offsets count UTF-16 units, with
 * the end excluded.
 */
#pragma once
// A fake document of a host's text server: one text with a selection, a
// title and its box ends, answering the whole text-host protocol (see
// connectors/peers/TexoProtoTexteurOo.h) and logging every message, the
// selector then its arguments (UTF-8), one line each. Shared by the fake
// office suite and the fake browser and mail peers.
//
// Its test messages: "essaiMetsTexte:" (string; the box ends become the
// ends of its lines and of the text), "essaiMetsSelection:to:",
// "essaiMetsFinsBoites:" (string, as donneListePosFinBoite answers),
// "essaiMetsMort:" (int), "essaiMetsTailleBloc:" (int), "essaiTexte",
// "essaiJournal", "essaiEffaceJournal".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ipc/ObjetIPC.h"
#include "tests/hotes/PairFactice.h"

namespace documentfactice {

using plat::ValeurIPC;

// The handlers keep a raw pointer to this object, so it must stay at the same address and outlive
// any ObjetIPC it has filled.
class Document {
public:
    std::u16string texte;
    std::u16string titre = u"Sans titre";
    // Decimal offsets, each followed by a comma, the last one included.
    std::u16string finsBoites;
    int32_t selDebut = 0, selFin = 0;
    // Only reported to the caller: donneBloc:to: does not limit its answer to this size.
    int32_t tailleBloc = 32700;
    bool mort = false;
    std::vector<std::string> journal;

    // Each end is the offset just after a line feed, then the text's length: "ab\ncd" gives
    // "3,5,", and an empty text gives "0,". The selection is left as it was, so a test sets it
    // after the text.
    void MetsTexte(std::u16string t)
    {
        texte = std::move(t);
        finsBoites.clear();
        for (size_t i = 0; i < texte.size(); ++i)
            if (texte[i] == u'\n') finsBoites += pairfactice::DeUtf8(std::to_string(i + 1) + ",");
        finsBoites += pairfactice::DeUtf8(std::to_string(texte.size()) + ",");
    }

    std::shared_ptr<plat::ObjetIPC> Racine()
    {
        auto r = std::make_shared<plat::ObjetIPC>();
        Ajoute(*r);
        return r;
    }

    // Adds the protocol's and the test's selectors to `r`.
    void Ajoute(plat::ObjetIPC& r)
    {
        // The stored handler copies the selector and the function, since both must live on after
        // Ajoute returns.
        auto ajoute = [&](const std::string& sel, std::function<ValeurIPC(std::vector<ValeurIPC>&)> f) {
            r.Ajoute(sel, [this, sel, f](std::vector<ValeurIPC>& a, const plat::ContexteAppelIPC&) {
                // Noted before the handler runs, so a message whose arguments are then refused
                // still appears in the journal.
                if (sel.rfind("essai", 0) != 0) Note(sel, a);
                return f(a);
            });
        };
        // A missing argument reads as 0 instead of failing.
        auto entier = [](const std::vector<ValeurIPC>& a, size_t i) { return i < a.size() ? a[i].EnEntier32() : 0; };
        auto zero = [](std::vector<ValeurIPC>&) { return ValeurIPC::Entier32(0); };
        for (const char* s : {"initPourCorrecteur", "initPourOutils", "iTexteur", "synchronisePositions", "suspends",
                              "rompsLienCorrecteur", "rompsLienTexteur", "retourneAuTexteur"})
            ajoute(s, zero);
        ajoute("donneFinDoc", [this](auto&) { return ValeurIPC::Entier32(static_cast<int32_t>(texte.size())); });
        ajoute("donneDebutSelDsTexte", [this](auto&) { return ValeurIPC::Entier32(selDebut); });
        ajoute("donneFinSelDsTexte", [this](auto&) { return ValeurIPC::Entier32(selFin); });
        // Searches the text itself, not finsBoites, so a list set by the test has no effect here.
        // With "ab\ncd", position 2 gives 3 and position 3 gives 5, the end of the text.
        ajoute("donnePosFinBoite:", [this, entier](auto& a) {
            const int32_t p = entier(a, 0);
            for (size_t i = 0; i < texte.size(); ++i)
                if (texte[i] == u'\n' && static_cast<int32_t>(i) >= p)
                    return ValeurIPC::Entier32(static_cast<int32_t>(i + 1));
            return ValeurIPC::Entier32(static_cast<int32_t>(texte.size()));
        });
        ajoute("tailleBlocDeTexte", [this](auto&) { return ValeurIPC::Entier32(tailleBloc); });
        ajoute("permetsRetourDeCharriot", [](auto&) { return ValeurIPC::Entier32(1); });
        ajoute("docEstMort", [this](auto&) { return ValeurIPC::Entier32(mort ? 1 : 0); });
        ajoute("donneIdDocument", [](auto&) { return ValeurIPC::Entier32(1); });
        ajoute("peutCorriger:to:with:", [this, entier](auto& a) {
            // The range's units then the 0 unit.
            if (a.size() != 3) return ValeurIPC::Entier32(0);
            // For a range holding "ab" the caller must send three units: a, b and 0. The range is
            // clamped to the text, so an empty one matches a lone 0 unit.
            std::u16string attendu = Plage(entier(a, 0), entier(a, 1));
            attendu.push_back(0);
            return ValeurIPC::Entier32(Chaine(a[2]) == attendu ? 1 : 0);
        });
        // The bounds are stored unchecked; Plage clamps them on reading and remplaceMot: tests
        // them before writing.
        ajoute("selectionneIntervalle:to:", [this, entier](auto& a) {
            selDebut = entier(a, 0);
            selFin = entier(a, 1);
            return ValeurIPC::Entier32(0);
        });
        // The argument is a length, not a position: with a selection starting at 3, an argument of
        // 4 puts its end at 7.
        ajoute("selectionneApresRemplace:", [this, entier](auto& a) {
            selFin = selDebut + entier(a, 0);
            return ValeurIPC::Entier32(0);
        });
        ajoute("remplaceMot:", [this](auto& a) {
            // The bounds are tested because replace throws when the start is past the end of the
            // text. The selection keeps its old bounds until another message moves it.
            if (a.size() == 1 && selDebut >= 0 && selDebut <= selFin && selFin <= static_cast<int32_t>(texte.size()))
                texte.replace(selDebut, selFin - selDebut, Chaine(a[0]));
            return ValeurIPC::Entier32(0);
        });
        ajoute("corrigeDansTexteur:to:delta:with:", [this, entier](auto& a) {
            const int32_t d = entier(a, 0), f = entier(a, 1);
            // The third argument, the delta, is only logged; the offsets apply to the text as it
            // stands. On "abcd", 1 and 3 with "X" give "aXd".
            if (a.size() == 4 && d >= 0 && d <= f && f <= static_cast<int32_t>(texte.size()))
                texte.replace(d, f - d, Chaine(a[3]));
            return ValeurIPC::Entier32(0);
        });
        ajoute("donneBloc:to:",
               [this, entier](auto& a) { return ValeurIPC::Utf16(Plage(entier(a, 0), entier(a, 1))); });
        ajoute("donneTexteSelectionnay:to:",
               [this, entier](auto& a) { return ValeurIPC::Utf16(Plage(entier(a, 0), entier(a, 1))); });
        ajoute("donneSelection", [this](auto&) { return ValeurIPC::Utf16(Plage(selDebut, selFin)); });
        ajoute("donneRetourDeCharriot", [](auto&) { return ValeurIPC::Utf16(u"\n"); });
        // Gives the list as last set, by MetsTexte or by the test; replacements in the text do not
        // recompute it.
        ajoute("donneListePosFinBoite", [this](auto&) { return ValeurIPC::Utf16(finsBoites); });
        ajoute("donneTitreDoc", [this](auto&) { return ValeurIPC::Utf16(titre); });
        ajoute("donneTexteDuCourriel:", [this](auto&) { return ValeurIPC::Utf16(texte); });
        // The test's own.
        ajoute("essaiMetsTexte:", [this](auto& a) {
            // Rebuilds the box ends too, so a custom list must be sent after the text.
            if (a.size() == 1) MetsTexte(Chaine(a[0]));
            return ValeurIPC();
        });
        ajoute("essaiMetsTitre:", [this](auto& a) {
            if (a.size() == 1) titre = Chaine(a[0]);
            return ValeurIPC();
        });
        ajoute("essaiMetsSelection:to:", [this, entier](auto& a) {
            selDebut = entier(a, 0);
            selFin = entier(a, 1);
            return ValeurIPC();
        });
        ajoute("essaiMetsFinsBoites:", [this](auto& a) {
            if (a.size() == 1) finsBoites = Chaine(a[0]);
            return ValeurIPC();
        });
        ajoute("essaiMetsMort:", [this, entier](auto& a) {
            mort = entier(a, 0) != 0;
            return ValeurIPC();
        });
        ajoute("essaiMetsTailleBloc:", [this, entier](auto& a) {
            tailleBloc = entier(a, 0);
            return ValeurIPC();
        });
        ajoute("essaiTexte", [this](auto&) { return ValeurIPC::Utf16(texte); });
        ajoute("essaiJournal", [this](auto&) {
            std::string tout;
            // A line feed inside a logged text is kept as is, so one message can span several
            // lines here.
            for (const auto& l : journal) tout += l + "\n";
            return ValeurIPC::Utf8(tout);
        });
        ajoute("essaiEffaceJournal", [this](auto&) {
            journal.clear();
            return ValeurIPC();
        });
    }

private:
    std::u16string Chaine(const ValeurIPC& v) const { return pairfactice::ChaineDe(v); }
    // Bounds outside the text are clamped and a reversed range gives an empty string: on a text of
    // 5 units, -1 to 99 gives all 5.
    std::u16string Plage(int32_t debut, int32_t fin) const { return pairfactice::PlageDe(texte, debut, fin); }
    // Arguments follow the selector, separated by spaces and without quotes, as in
    // "selectionneIntervalle:to: 2 5".
    void Note(const std::string& selecteur, const std::vector<ValeurIPC>& args)
    {
        std::string ligne = selecteur;
        for (const auto& a : args) {
            ligne += ' ';
            if (a.DonneGenre() == ValeurIPC::Genre::Utf16 || a.DonneGenre() == ValeurIPC::Genre::Utf8) {
                // A 0 unit is written \0.
                for (char16_t c : Chaine(a))
                    ligne += c == 0 ? std::string("\\0") : pairfactice::EnUtf8(std::u16string(1, c));
            } else {
                ligne += std::to_string(a.EnEntier32());
            }
        }
        journal.push_back(ligne);
    }
};

}  // namespace documentfactice
