/*
 * Reads the texts of a sheet's comments in one request, keeps the answered list, and addresses
 * single comments by their index to write, show or hide them. Lis comes first: it stores the
 * target and the sheet's specifier on which the later requests are built. Until it has stored a
 * target, EcrisTexte answers false, while Montre and Cache throw.
 */
#include "connectors/office/CommentairesExcel.h"

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/LienExcel.h"
#include "platform/appleevents/CodesAE.h"

namespace {

constexpr plat::OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

}  // namespace

void CommentairesExcel::Lis(const RefExcel& feuille)
{
    maCible = feuille.Cible();
    maFeuille = feuille.Spec();
    // Emptied ahead of the null test, so a sheet without a target leaves no texts from an earlier
    // reading.
    mesTextes = AEDesc();
    if (maCible == nullptr) return;
    try {
        AEDesc tous;
        UtilAE::CreeSpecAbsolu(plat::kAEAll, C("X229"), maFeuille, tous);
        StAppleEvent evenement(C("smXL"), C("XCmT"), *maCible);
        evenement.AjouteParametre(plat::keyDirectObject, tous);
        evenement.EnvoieEtLisReponse(plat::typeAEList, mesTextes);
    } catch (...) {
        mesTextes = AEDesc();
    }
}

long CommentairesExcel::Compte() const
{
    return mesTextes.EstListe() ? mesTextes.Compte() : 0;
}

bool CommentairesExcel::LisTexte(long n, std::string& texte) const
{
    texte.clear();
    try {
        AEDesc item;
        UtilAE::DonneNiemeDesc(mesTextes, n, item, plat::typeChar);
        texte = RefExcel::OctetsTexte(item);
    } catch (...) {
        texte.clear();
    }
    // A comment with an empty text and a failed reading both answer false; the caller cannot tell
    // them apart.
    return !texte.empty();
}

AEDesc CommentairesExcel::Commentaire(long n) const
{
    AEDesc spec;
    UtilAE::CreeSpecIndex(n, C("X229"), maFeuille, spec);
    return spec;
}

bool CommentairesExcel::EcrisTexte(long n, std::string& texte) const
{
    if (maCible == nullptr) return false;
    try {
        StAppleEvent evenement(C("smXL"), C("XCmT"), *maCible);
        evenement.AjouteParametre(plat::keyDirectObject, Commentaire(n));
        AEDesc valeur;
        UtilAE::CreeDescTexte(texte.c_str(), valeur);
        evenement.AjouteParametre(C("ctxt"), valeur);
        AEDesc reponse;
        evenement.EnvoieEtLisReponse(plat::typeChar, reponse);
        // The text is replaced once the reply has been read; if the sending throws, the caller
        // keeps the text it passed in.
        texte = RefExcel::OctetsTexte(reponse);
        return true;
    } catch (...) {
        return false;
    }
}

void CommentairesExcel::Montre(long n) const
{
    if (maCible == nullptr) throw UtilAE::kErrMauvaisType;
    if (LienExcel::sGeneration != LienExcel::kGenerationObjets) {
        RefExcel(maCible, maFeuille).ExecuteMacro("AfficheCommentaire", n);
        return;
    }
    const AEDesc commentaire = Commentaire(n);
    UtilAE::MetsPropriete(*maCible, commentaire, AEDesc::Booleen(true), C("pvis"));
    // The specifiers nest: property '2124' of the comment, then property '1989' of that result.
    // The event's direct object is the last one, which carries the whole chain.
    AEDesc forme, montre;
    UtilAE::CreeSpecPropriete(C("2124"), commentaire, forme);
    UtilAE::CreeSpecPropriete(C("1989"), forme, montre);
    StAppleEvent evenement(C("sTBL"), C("1613"), *maCible);
    evenement.AjouteParametre(plat::keyDirectObject, montre);
    evenement.Envoie();
}

void CommentairesExcel::Cache(long n) const
{
    if (maCible == nullptr) throw UtilAE::kErrMauvaisType;
    if (LienExcel::sGeneration != LienExcel::kGenerationObjets) {
        RefExcel(maCible, maFeuille).ExecuteMacro("CacheCommentaire", n);
        return;
    }
    UtilAE::MetsPropriete(*maCible, Commentaire(n), AEDesc::Booleen(false), C("pvis"));
}
