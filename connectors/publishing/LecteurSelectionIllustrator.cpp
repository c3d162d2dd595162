/*
 * Turns the program's replies about a selection into a Selection, asking for its class first, then
 * its value, then the details that class calls for. Lis puts its questions through Questions and
 * holds no address itself. QuestionsHote sends them as Apple events and turns an exception into an
 * empty descriptor, which LisClasse and LisEntier then read as their default. A failed question is
 * therefore not reported to the caller: it shows only as a default in the result.
 */
#include "connectors/publishing/LecteurSelectionIllustrator.h"

#include <algorithm>
#include <limits>

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/CoercionsAE.h"

using plat::CodeQuatreCar;

namespace {

// The most a start or a length of a run of text reads as.
constexpr long kMaxPosition = std::numeric_limits<std::int32_t>::max() / 2;

// The reply as a list; false when it reads as none.
bool CommeListe(const AEDesc& reponse, AEDesc& liste)
{
    return plat::CoercionsAE::Coerce(reponse, plat::typeAEList, liste) == plat::noErr;
}

// Item n of the list as a specifier; empty when it is none.
AEDesc Item(const AEDesc& liste, long n)
{
    // An item that cannot be had as an object specifier gives an empty descriptor, so one bad item
    // does not end the reading of the others.
    try {
        AEDesc item;
        UtilAE::DonneNiemeDesc(liste, n, item, plat::typeObjectSpecifier);
        return item;
    } catch (...) {
        return AEDesc();
    }
}

AEDesc SpecPropriete(const AEDesc& objet, const char* propriete)
{
    AEDesc spec;
    UtilAE::CreeSpecPropriete(CodeQuatreCar(propriete), objet, spec);
    return spec;
}

long Index(const AEDesc& objet, LecteurSelectionIllustrator::Questions& hote)
{
    return LecteurSelectionIllustrator::LisEntier(hote.Propriete(objet, CodeQuatreCar("pidx")), 1);
}

}  // namespace

AEDesc LecteurSelectionIllustrator::QuestionsHote::Propriete(const AEDesc& objet, plat::OSType propriete)
{
    try {
        AEDesc r;
        UtilAE::DonnePropriete(monAdresse, objet, r, propriete, plat::typeWildCard);
        return r;
    } catch (...) {
        return AEDesc();
    }
}

AEDesc LecteurSelectionIllustrator::QuestionsHote::Valeur(const AEDesc& objet)
{
    try {
        AEDesc r;
        UtilAE::DonneDonnees(monAdresse, objet, r, plat::typeWildCard);
        return r;
    } catch (...) {
        return AEDesc();
    }
}

AEDesc LecteurSelectionIllustrator::QuestionsHote::Compte(const AEDesc& objet, plat::OSType classe)
{
    try {
        AEDesc r;
        // The count event takes the container as its direct object and the class to count in
        // 'kocl'.
        StAppleEvent ae(CodeQuatreCar("core"), CodeQuatreCar("cnte"), monAdresse);
        ae.AjouteParametre(plat::keyDirectObject, objet);
        ae.AjouteParametre(CodeQuatreCar("kocl"), AEDesc::Code(plat::typeType, classe));
        ae.EnvoieEtLisReponse(plat::typeWildCard, r);
        return r;
    } catch (...) {
        return AEDesc();
    }
}

std::string LecteurSelectionIllustrator::LisClasse(const AEDesc& reponse)
{
    AEDesc texte;
    if (plat::CoercionsAE::Coerce(reponse, plat::typeChar, texte) != plat::noErr) return "";
    std::string t(texte.Donnees().begin(), texte.Donnees().end());
    // A reply cut here is still far longer than a four-character code, so it matches none of the
    // classes Lis tests for.
    if (t.size() > 65399) t.resize(65399);
    return t;
}

long LecteurSelectionIllustrator::LisEntier(const AEDesc& reponse, long defaut)
{
    // A refused coercion comes back as a code and a failed reading as an exception; both lead to
    // the default.
    AEDesc entier;
    if (plat::CoercionsAE::Coerce(reponse, plat::typeSInt32, entier) != plat::noErr) return defaut;
    try {
        return UtilAE::LisEntierDesc(entier);
    } catch (...) {
        return defaut;
    }
}

LecteurSelectionIllustrator::Selection LecteurSelectionIllustrator::Lis(const AEDesc& selection, Questions& hote)
{
    Selection s;
    const std::string classe = LisClasse(hote.Propriete(selection, CodeQuatreCar("pcls")));
    // Another class, or the empty text of a failed reply, ends the reading as kRien before the
    // value is asked for.
    if (classe != "ctxt" && classe != "cTXa" && classe != "caGP") return s;
    const AEDesc valeur = hote.Valeur(selection);
    AEDesc liste;
    const bool enListe = CommeListe(valeur, liste);
    const long items = enListe ? UtilAE::CompteElements(liste) : 0;
    // The host counts characters from 1 and Selection from 0, with fin excluded: a 'pSTR' of 5 and
    // a 'leng' of 3 give debut 4 and fin 7. An unreadable 'pSTR' reads as 0, becomes -1 and is
    // clamped back to 0.
    auto plage = [&s, &hote](const AEDesc& objet) {
        const long debut =
            std::clamp(LisEntier(hote.Propriete(objet, CodeQuatreCar("pSTR")), 0) - 1L, 0L, kMaxPosition);
        const long longueur = std::clamp(LisEntier(hote.Propriete(objet, CodeQuatreCar("leng")), 0), 0L, kMaxPosition);
        s.sorte = kPlageTexte;
        s.debut = static_cast<std::int32_t>(debut);
        s.fin = static_cast<std::int32_t>(debut + longueur);
        s.article = Index(SpecPropriete(objet, "cSTO"), hote);
    };
    // False means the vector is full, which tells the loops to stop asking the host for more
    // indexes.
    auto ajouteCadre = [&s](long index) {
        if (s.cadres.size() >= kMaxCadres) return false;
        s.cadres.push_back({index});
        return true;
    };
    // Tests the value as it was sent: enListe only says that a coercion to a list worked, not that
    // the host answered with one.
    if (classe == "ctxt" && !valeur.EstListe()) {
        // One run of text: the selection itself.
        plage(selection);
        return s;
    }
    if (classe == "cTXa") {
        // Each selected frame: its index.
        s.sorte = kCadres;
        for (long i = 1; i <= items; ++i)
            if (!ajouteCadre(Index(Item(liste, i), hote))) break;
        return s;
    }
    if (classe == "ctxt") {
        // Of several runs only the first is kept, since a Selection holds a single range.
        plage(Item(liste, 1));
        return s;
    }
    // Groups: each stands for the frames it holds.
    s.sorte = kCadres;
    // The size is tested here as well because the break below leaves only the inner loop.
    for (long i = 1; i <= items && s.cadres.size() < kMaxCadres; ++i) {
        const AEDesc groupe = Item(liste, i);
        const long cadres = LisEntier(hote.Compte(groupe, CodeQuatreCar("cTXa")), 0);
        for (long j = 1; j <= cadres; ++j) {
            AEDesc cadre;
            // j is the frame's place inside the group; what gets stored is the index the frame
            // itself reports.
            UtilAE::CreeSpecIndex(j, CodeQuatreCar("cTXa"), groupe, cadre);
            if (!ajouteCadre(Index(cadre, hote))) break;
        }
    }
    return s;
}
