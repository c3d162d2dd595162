/*
 * Stands in for the browser page, so that an editor can be tested with its real channel and no
 * browser. The channel's send callback leads to the private Recoit, which records the request,
 * lets Reponse build the answer from the public fields, and gives that answer back to the same
 * channel. Requests that correct or select change those fields, so later requests see the new text
 * and selection. Tests may also set the fields between two requests. Positions count UTF-16 units,
 * while texts travel as UTF-8.
 */
#pragma once
// A content script in the test's process for the component road: it holds
// a page's text, a selection and a field, answers each numbered request of
// the channel with the script library's answer functions (within the send,
// after a delay on the run loop, or never) and keeps the requests it got.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "hostplugins/navigateur/CanalComposant.h"
#include "hostplugins/navigateur/InterfaceProxy.h"
#include "platform/foundation/JSON.h"
#include "platform/runloop/Boucle.h"

namespace essai {

class ScriptFactice {
public:
    enum class Mode { kAussitot, kApresDelai, kJamais };

    // 25 UTF-16 units but 26 bytes in UTF-8, because of the è: a mix-up of the two counts shows.
    // «19ème» is at 12 to 17.
    std::u16string texte = u"Il a vu son 19ème carnet.";
    std::int32_t debutSel = 0;
    std::int32_t finSel = 0;
    // The opening's answer (0: a field found).
    std::int32_t codeOuverture = 0;
    Mode mode = Mode::kAussitot;
    std::chrono::milliseconds delai{20};
    std::vector<std::string> requetes;

    // The callback holds this, so the object must stay at one address while the channel is in use.
    navigateur::CanalComposant canal{[this](const plat::ValeurPref& r) { return Recoit(r); },
                                     std::chrono::milliseconds(300)};

    std::string Derniere() const { return requetes.empty() ? "" : requetes.back(); }

    static std::string Utf8(std::u16string_view t)
    {
        return navigateur::InterfaceProxy::EnUtf8(UniChaine(t.data(), static_cast<int>(t.size())));
    }
    // The view belongs to a temporary UniChaine, so it is copied into a string before the
    // statement ends.
    static std::u16string Utf16(const std::string& t)
    {
        return std::u16string(UniChaine(t, UniChaine::kCodageUTF8).Vue());
    }
    // A missing key or one of another type gives 0, so a request without bounds is read as the
    // empty range 0 to 0.
    static std::int64_t Nombre(const plat::ValeurPref& r, const char* cle)
    {
        const plat::ValeurPref* v = r.Cherche(cle);
        return v != nullptr && v->EstNombre() ? v->DonneEntier() : 0;
    }
    static std::string Texte(const plat::ValeurPref& r, const char* cle)
    {
        const plat::ValeurPref* v = r.Cherche(cle);
        return v != nullptr && v->EstChaine() ? v->DonneChaine() : std::string();
    }
    static plat::ValeurPref Appel(const char* fonction, plat::ValeurPref::Tableau arguments)
    {
        plat::ValeurPref appel;
        appel.Ajoute("fonction", plat::ValeurPref::Chaine(fonction));
        appel.Ajoute("arguments", plat::ValeurPref::DeTableau(std::move(arguments)));
        return appel;
    }
    static plat::ValeurPref Entier(std::int64_t n)
    {
        return Appel("EnregistreReponseEntier_c", {plat::ValeurPref::Entier(n)});
    }
    // The end is clamped from the start up, so a reversed range gives an empty text and no
    // negative length: on 25 units, 20 to 40 gives the last 5, and 12 to 4 gives none.
    std::u16string Plage(std::int64_t debut, std::int64_t fin) const
    {
        debut = std::clamp<std::int64_t>(debut, 0, texte.size());
        fin = std::clamp<std::int64_t>(fin, debut, texte.size());
        return texte.substr(debut, fin - debut);
    }
    // Bounds are clamped as in Plage, so a huge range replaces the whole text. The selection is
    // not moved when the length changes.
    void Remplace(std::int64_t debut, std::int64_t fin, const std::string& par)
    {
        debut = std::clamp<std::int64_t>(debut, 0, texte.size());
        fin = std::clamp<std::int64_t>(fin, debut, texte.size());
        texte.replace(debut, fin - debut, Utf16(par));
    }
    plat::ValeurPref Reponse(const plat::ValeurPref& requete)
    {
        const std::string code = Texte(requete, "message");
        const std::int64_t a = Nombre(requete, "_d2I");
        const std::int64_t b = Nombre(requete, "_d2W");
        plat::ValeurPref reponse = Entier(0);
        if (code == "_d58") {
            reponse = Entier(codeOuverture);
        } else if (code == "_d54") {
            reponse =
                Appel("ReponseSynchronisePositions_c",
                      {plat::ValeurPref::Chaine(Utf8(texte)), plat::ValeurPref::Chaine(Utf8(Plage(debutSel, finSel))),
                       plat::ValeurPref::Entier(debutSel), plat::ValeurPref::Entier(finSel),
                       plat::ValeurPref::Entier(static_cast<std::int64_t>(texte.size()))});
        } else if (code == "DonneBloc" || code == "DonneTexteSelectionnay" || code == "DonneTexteDuCourriel") {
            // The range comes from the request even for DonneTexteSelectionnay; debutSel and
            // finSel play no part here.
            const std::u16string t = code == "DonneTexteDuCourriel" ? texte : Plage(a, b);
            reponse = Appel("EnregistreReponseChaine_c", {plat::ValeurPref::Chaine(Utf8(t))});
        } else if (code == "DonneRetourDeCharriot") {
            reponse = Appel("EnregistreReponseChaine_c", {plat::ValeurPref::Chaine("\n")});
        } else if (code == "PermetsRetourDeCharriot") {
            reponse = Entier(1);
        } else if (code == "_d5D") {
            reponse = Entier(Utf8(Plage(a, b)) == Texte(requete, "_d4d") ? 1 : 0);
        } else if (code == "_d7B") {
            Remplace(a, b, Texte(requete, "_d4d"));
            reponse = Entier(1);
        } else if (code == "_d7z") {
            Remplace(debutSel, finSel, Texte(requete, "_d4d"));
            reponse = Entier(1);
        } else if (code == "_d7l") {
            // Stored unclamped: Plage and Remplace bring the bounds into the text when they use
            // them.
            debutSel = static_cast<std::int32_t>(a);
            finSel = static_cast<std::int32_t>(b);
            reponse = Entier(1);
        } else if (code != "_d7m") {
            reponse = Entier(0);
        }
        // The request's number goes back with the answer, which ties the two together.
        if (requete.Cherche("numero") != nullptr)
            reponse.Ajoute("numero", plat::ValeurPref::Entier(Nombre(requete, "numero")));
        return reponse;
    }

private:
    bool Recoit(const plat::ValeurPref& requete)
    {
        // Recorded before the mode is looked at, so a request left without an answer still counts
        // in requetes.
        requetes.push_back(plat::JSON::Ecris(requete).value_or("?"));
        if (mode == Mode::kJamais) return true;
        plat::ValeurPref reponse = Reponse(requete);
        if (mode == Mode::kAussitot) {
            // The channel gets its answer before its own send has returned, so no run loop has to
            // turn.
            canal.Recoit(reponse);
        } else {
            // The answer is captured by value, but this is not kept alive: the script must still
            // exist when the delay ends.
            plat::Boucle::Courante().ExecuteApres(delai, [this, reponse] { canal.Recoit(reponse); });
        }
        return true;
    }
};

}  // namespace essai
