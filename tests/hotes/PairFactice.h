#pragma once
// The fake peer text server shared by the fake browser and mail peers: a
// program that registers its text server under a name, holds one text with
// a selection and a title, answers the peers' messages and the text-host
// protocol, and sends the late answers (synchronisation, document gone,
// end of a box, the verdict on a range) to the application's server
// "GoogleChromeElvorin" after a delay that the test sets, or never.
//
// Its test messages: "essaiMetsTexte:" (string), "essaiMetsTitre:"
// (string), "essaiMetsSelection:to:" (two ints), "essaiMetsDelai:" (the
// delay of the late answers in ms; negative: never), "essaiMetsMort:"
// (what docEstMort answers at once, and later), "essaiTexte" (the text),
// "essaiJournal" (one line per message received, the selector then its
// arguments, UTF-8), "essaiEffaceJournal".
//
// It writes "pret" and a line feed on its standard output once served, and
// serves until killed. Arguments: --nom NAME (its server's name),
// --texte FILE (its text, UTF-8), --titre TEXT.

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ipc/ConnexionIPC.h"
#include "platform/ipc/ObjetIPC.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"

namespace pairfactice {

using plat::ValeurIPC;

inline std::string EnUtf8(const std::u16string& s)
{
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t c = s[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size()) c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else if (c < 0x800) {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            r += static_cast<char>(0xE0 | (c >> 12));
            r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            r += static_cast<char>(0xF0 | (c >> 18));
            r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

inline std::u16string DeUtf8(const std::string& s)
{
    std::u16string r;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        uint32_t c;
        int n;
        if (b < 0x80) {
            c = b, n = 1;
        } else if ((b >> 5) == 6) {
            c = b & 0x1F, n = 2;
        } else if ((b >> 4) == 14) {
            c = b & 0x0F, n = 3;
        } else {
            c = b & 0x07, n = 4;
        }
        for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        if (c >= 0x10000) {
            c -= 0x10000;
            r += static_cast<char16_t>(0xD800 + (c >> 10));
            r += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            r += static_cast<char16_t>(c);
        }
    }
    return r;
}

// A string argument, UTF-8 or UTF-16.
inline std::u16string ChaineDe(const ValeurIPC& v)
{
    return v.DonneGenre() == ValeurIPC::Genre::Utf8 ? DeUtf8(v.EnUtf8()) : v.EnUtf16();
}

// [debut, fin) of the text, clamped to it.
inline std::u16string PlageDe(const std::u16string& texte, int32_t debut, int32_t fin)
{
    const int32_t n = static_cast<int32_t>(texte.size());
    if (debut < 0) debut = 0;
    if (fin > n) fin = n;
    if (fin <= debut) return {};
    return texte.substr(debut, fin - debut);
}

class Pair {
public:
    std::u16string texte;
    std::u16string titre = u"Sans titre";
    int32_t selDebut = 0, selFin = 0;
    int delaiMs = 0;
    bool mort = false;
    std::vector<std::string> journal;
    // How a late answer is put off (the run loop's timers unless set).
    std::function<void(int ms, std::function<void()>)> programme;

    std::u16string Chaine(const ValeurIPC& v) const { return ChaineDe(v); }
    std::u16string Plage(int32_t debut, int32_t fin) const { return PlageDe(texte, debut, fin); }
    void Note(const std::string& selecteur, const std::vector<ValeurIPC>& args)
    {
        std::string ligne = selecteur;
        for (const auto& a : args) {
            ligne += ' ';
            if (a.DonneGenre() == ValeurIPC::Genre::Utf16 || a.DonneGenre() == ValeurIPC::Genre::Utf8) {
                ligne += EnUtf8(Chaine(a));
            } else {
                ligne += std::to_string(a.EnEntier32());
            }
        }
        journal.push_back(ligne);
    }
    // The late answer `valeur`, after the delay (never when negative).
    void RepondPlusTard(int32_t valeur)
    {
        if (delaiMs < 0) return;
        auto envoie = [this, valeur] {
            if (!monServeur || monServeur->EstMorte()) monServeur = plat::ConnexionIPC::Connecte("GoogleChromeElvorin");
            if (monServeur) monServeur->EnvoieSansReponse("envoieEntierVersElvorin:", {ValeurIPC::Entier32(valeur)});
        };
        if (programme) {
            programme(delaiMs, envoie);
        } else {
            plat::Boucle::Courante().ExecuteApres(std::chrono::milliseconds(delaiMs), envoie);
        }
    }

    std::shared_ptr<plat::ObjetIPC> Racine()
    {
        auto r = std::make_shared<plat::ObjetIPC>();
        auto ajoute = [&](const std::string& sel, std::function<ValeurIPC(std::vector<ValeurIPC>&)> f) {
            r->Ajoute(sel, [this, sel, f](std::vector<ValeurIPC>& a, const plat::ContexteAppelIPC&) {
                if (sel.rfind("essai", 0) != 0) Note(sel, a);
                return f(a);
            });
        };
        auto entier = [](const std::vector<ValeurIPC>& a, size_t i) { return i < a.size() ? a[i].EnEntier32() : 0; };
        auto rien = [](std::vector<ValeurIPC>&) { return ValeurIPC(); };
        // The peer protocol.
        ajoute("initialiseCommunication:", rien);
        ajoute("initialiseTexteur:", rien);
        ajoute("donneCommunicationID", [](auto&) { return ValeurIPC::Utf16(u"com-1"); });
        ajoute("donneTitreDoc", [this](auto&) { return ValeurIPC::Utf16(titre); });
        ajoute("donneTexteSelectionnay", [this](auto&) { return ValeurIPC::Utf16(Plage(selDebut, selFin)); });
        ajoute("donneBloc:to:",
               [this, entier](auto& a) { return ValeurIPC::Utf16(Plage(entier(a, 0), entier(a, 1))); });
        ajoute("peutCorriger:to:with:", [this, entier](auto& a) {
            const bool meme = a.size() == 3 && Plage(entier(a, 0), entier(a, 1)) == Chaine(a[2]);
            RepondPlusTard(meme ? 1 : 0);
            return ValeurIPC();
        });
        ajoute("corrigeDansTexteur:to:delta:with:", [this, entier](auto& a) {
            const int32_t d = entier(a, 0), f = entier(a, 1);
            if (a.size() == 4 && d >= 0 && d <= f && f <= static_cast<int32_t>(texte.size())) {
                texte.replace(d, f - d, Chaine(a[3]));
            }
            return ValeurIPC();
        });
        ajoute("remplaceMot:", [this](auto& a) {
            if (a.size() == 1 && selDebut <= selFin && selFin <= static_cast<int32_t>(texte.size())) {
                texte.replace(selDebut, selFin - selDebut, Chaine(a[0]));
            }
            return ValeurIPC();
        });
        // The text-host protocol.
        ajoute("initPourCorrecteur", rien);
        ajoute("initPourOutils", rien);
        ajoute("synchronisePositions", [this](auto&) {
            RepondPlusTard(1);
            return ValeurIPC();
        });
        ajoute("donneDebutSelDsTexte", [this](auto&) { return ValeurIPC::Entier32(selDebut); });
        ajoute("donneFinDoc", [this](auto&) { return ValeurIPC::Entier32(static_cast<int32_t>(texte.size())); });
        ajoute("donneFinSelDsTexte", [this](auto&) { return ValeurIPC::Entier32(selFin); });
        ajoute("donnePosFinBoite:", [this](auto&) {
            RepondPlusTard(static_cast<int32_t>(texte.size()));
            return ValeurIPC();
        });
        ajoute("donneRetourDeCharriot", [](auto&) { return ValeurIPC::Utf16(u"\n"); });
        ajoute("selectionneIntervalle:to:", [this, entier](auto& a) {
            selDebut = entier(a, 0);
            selFin = entier(a, 1);
            return ValeurIPC();
        });
        ajoute("selectionneApresRemplace:", rien);
        ajoute("retourneAuTexteur", rien);
        ajoute("rompsLienCorrecteur", rien);
        ajoute("docEstMort", [this](auto&) {
            if (!mort) RepondPlusTard(0);
            return ValeurIPC::Booleen(mort);
        });
        // The test's own messages.
        ajoute("essaiMetsTexte:", [this](auto& a) {
            if (a.size() == 1) texte = Chaine(a[0]);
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
        ajoute("essaiMetsDelai:", [this, entier](auto& a) {
            delaiMs = entier(a, 0);
            return ValeurIPC();
        });
        ajoute("essaiMetsMort:", [this, entier](auto& a) {
            mort = entier(a, 0) != 0;
            return ValeurIPC();
        });
        ajoute("essaiTexte", [this](auto&) { return ValeurIPC::Utf16(texte); });
        ajoute("essaiJournal", [this](auto&) {
            std::string tout;
            for (const auto& l : journal) tout += l + "\n";
            return ValeurIPC::Utf8(tout);
        });
        ajoute("essaiEffaceJournal", [this](auto&) {
            journal.clear();
            return ValeurIPC();
        });
        return r;
    }

private:
    std::unique_ptr<plat::ConnexionIPC> monServeur;
};

// The program: `nomParDefaut` unless --nom is given.
inline int Principal(int argc, char** argv, const char* nomParDefaut)
{
    std::string nom = nomParDefaut;
    Pair pair;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--nom") {
            nom = argv[i + 1];
        } else if (option == "--titre") {
            pair.titre = DeUtf8(argv[i + 1]);
        } else if (option == "--texte") {
            std::ifstream f(argv[i + 1], std::ios::binary);
            std::ostringstream tout;
            tout << f.rdbuf();
            pair.texte = DeUtf8(tout.str());
        }
    }
    auto service = plat::ServiceIPC::Enregistre(nom, pair.Racine());
    if (!service) return 1;
    std::printf("pret\n");
    std::fflush(stdout);
    plat::Boucle::Courante().Tourne();
    return 0;
}

}  // namespace pairfactice
