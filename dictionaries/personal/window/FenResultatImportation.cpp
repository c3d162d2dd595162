/*
 * Builds the sheet's controls once, then refills them from each import result. The constructor
 * leaves the tab labels empty; rempliAvecResultat copies the result, turns it into keyed UTF-8
 * strings and hands these to the sentences, tabs and text views. One index from 0 to 2 links a
 * tab's keys, its explanation and its lines. Montre starts the sheet, and both buttons end it
 * through cliqueFermer, while estMontree is cleared in the sheet's completion.
 */
#include "dictionaries/personal/window/FenResultatImportation.h"

#include "app/shell/DDialogue.h"
#include "app/shell/DTextView.h"
#include "base/text/UniChaine.h"
#include "platform/ui/Controle.h"
#include "platform/ui/VueOnglets.h"

using plat::ui::Controle;
using plat::ui::GenreControle;
using plat::ui::Rect;

namespace {

constexpr double kLargeur = 560;
constexpr double kHauteur = 420;

// The returned string is filled while the temporary UniChaine still exists, so callers may keep
// it.
std::string Utf8(const std::string& macRoman)
{
    return UniChaine(macRoman.c_str(), UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
}

// Each line followed by a carriage return.
std::string Lignes(const std::vector<std::string>& lignes)
{
    std::string texte;
    // The last line is ended too: "a" and "b" give "a\rb\r", and no lines give an empty text.
    for (const std::string& l : lignes) texte += Utf8(l) + '\r';
    return texte;
}

// "label (count)", the label plural above 1.
std::string Onglet(const char* singulier, const char* pluriel, int nombre)
{
    // Zero takes the singular, as in French: 0 gives "Mot interdit (0)" and 2 gives "Mots
    // interdits (2)".
    return std::string(nombre > 1 ? pluriel : singulier) + " (" + std::to_string(nombre) + ")";
}

// The tabs: their identifiers, and the keys of their explanation and lines.
struct OngletResultat {
    const char* identifiant;
    const char* cleExplication;
    const char* cleLignes;
    const char* cleOnglet;
};
// The order is that of the tab indices. The keys must be spelt exactly as in rempliAvecResultat:
// an unknown key reads as an empty string, so a mismatch shows as a blank label and not as an
// error.
constexpr OngletResultat kOnglets[3] = {
    {"morpho", "etiquetteExplMorphoIllegale", "lignesMorphoIllegale", "tabMorphoIllegale"},
    {"interdit", "etiquetteExplMotInterdit", "lignesMotInterdit", "tabMotInterdit"},
    {"inconnue", "etiquetteExplLigneInconnue", "lignesInconues", "tabLigneInconnue"},
};
constexpr const char* kClesPhrases[3] = {"etiquetteMotsAjoutes", "etiquetteMotsModifies", "etiquetteMotsRefuses"};

}  // namespace

FenResultatImportation::FenResultatImportation()
    : maFenetre(std::make_unique<plat::ui::Fenetre>(Rect{0, 0, kLargeur, kHauteur}, "feuille"))
{
    maFenetre->MetsTitre("Résultat de l’importation");
    plat::ui::Vue& contenu = maFenetre->VueContenu();
    // The rows start at 14, 36 and 58; the last ends at 76, above the tabs at 84.
    for (int i = 0; i < 3; ++i) {
        mesPhrases[i] =
            &contenu.AjouteNouvelle<Controle>(GenreControle::Etiquette, Rect{16, 14 + 22.0 * i, kLargeur - 32, 18});
        mesPhrases[i]->MetsIdentifiant(kClesPhrases[i]);
    }
    // The three sentences above, the tabs of the refused or modified lines,
    // the buttons below.
    mesOnglets = &contenu.AjouteNouvelle<plat::ui::VueOnglets>(Rect{16, 84, kLargeur - 32, kHauteur - 134});
    mesOnglets->MetsIdentifiant("mesOnglets");
    mesOnglets->MetsOngletsVisibles(true);
    // What is left of the 286 points of the tab view under its strip; the lines start at 60 and
    // keep 8 points free at the bottom.
    const double hauteurOnglet = kHauteur - 134 - plat::ui::VueOnglets::kHauteurOnglets;
    for (int i = 0; i < 3; ++i) {
        auto vue = std::make_unique<plat::ui::Vue>(Rect{});
        mesExplications[i] = &vue->AjouteNouvelle<Controle>(GenreControle::Etiquette, Rect{8, 8, kLargeur - 48, 48});
        mesExplications[i]->MetsIdentifiant(kOnglets[i].cleExplication);
        mesExplications[i]->MetsRetourALaLigne(true);
        mesLignes[i] = &vue->AjouteNouvelle<DTextView>(Rect{8, 60, kLargeur - 48, hauteurOnglet - 68});
        mesLignes[i]->MetsIdentifiant(kOnglets[i].cleLignes);
        // The view is handed over once its children are added. The raw pointers kept above still
        // hold afterwards, since moving the unique_ptr does not move the view.
        mesOnglets->AjouteOnglet(kOnglets[i].identifiant, "", std::move(vue));
    }
    monBoutonFermerEtSauvegarder =
        &contenu.AjouteNouvelle<Controle>(GenreControle::Bouton, Rect{kLargeur - 196, kHauteur - 40, 180, 26});
    monBoutonFermerEtSauvegarder->MetsTitre("Sauvegarder et fermer");
    monBoutonFermerEtSauvegarder->MetsIdentifiant("monBoutonFermerEtSauvegarder");
    // The actions capture this, which holds because the class cannot be copied.
    monBoutonFermerEtSauvegarder->MetsAction([this](Controle&) { cliqueSauvegarder(); });
    monBoutonFermer =
        &contenu.AjouteNouvelle<Controle>(GenreControle::Bouton, Rect{kLargeur - 304, kHauteur - 40, 100, 26});
    monBoutonFermer->MetsTitre("Fermer");
    monBoutonFermer->MetsIdentifiant("monBoutonFermer");
    monBoutonFermer->MetsAction([this](Controle&) { cliqueFermer(); });
}

FenResultatImportation::~FenResultatImportation() = default;

// Replacing a value keeps its place in the list; a new key goes to the end, so the order is that
// of the first settings.
void FenResultatImportation::Mets(const std::string& cle, std::string valeur)
{
    for (auto& [c, v] : mesProprietes)
        if (c == cle) {
            v = std::move(valeur);
            return;
        }
    mesProprietes.emplace_back(cle, std::move(valeur));
}

// An absent key and a key with an empty value give the same answer.
std::string FenResultatImportation::propriete(const std::string& cle) const
{
    for (const auto& [c, v] : mesProprietes)
        if (c == cle) return v;
    return {};
}

void FenResultatImportation::rempliAvecResultat(const ResultatImportationDicoU& resultat)
{
    // The copy is complete before the former result is released, and it is the one
    // cliqueSauvegarder later hands to the save function.
    mesResultats = std::make_unique<ResultatImportationDicoU>(resultat);
    const ResultatImportationDicoU& r = *mesResultats;
    const auto message = [](int n) -> std::string {
        return DDialogue::MessageStocke(n).PreteCString(UniChaine::kCodageUTF8);
    };
    const int modifies = static_cast<int>(r.DonneLignes(ResultatImportationDicoU::kModifie).size());
    const int interdits = static_cast<int>(r.DonneLignes(ResultatImportationDicoU::kInterdit).size());
    const int inconnues = r.DonneNbNonReconnues();
    // Emptied first, so that a second result gets the same order and keeps nothing of the first.
    mesProprietes.clear();
    Mets("faux", "0");
    Mets("etiquetteMotsAjoutes", Utf8(r.DonnePhraseAjouts(false)));
    // The sentence under this key is the one about lines not recognised; modified lines are
    // counted on the first tab.
    Mets("etiquetteMotsModifies", Utf8(r.DonnePhraseNonReconnues()));
    Mets("etiquetteMotsRefuses", Utf8(r.DonnePhraseInterdits()));
    Mets("etiquetteExplMorphoIllegale", message(156));
    Mets("etiquetteExplMotInterdit", message(157));
    Mets("etiquetteExplLigneInconnue", message(158));
    Mets("police", "Courier");
    Mets("lignesMorphoIllegale", Lignes(r.DonneLignes(ResultatImportationDicoU::kModifie)));
    Mets("tabMorphoIllegale", Onglet("Mot modifié", "Mots modifiés", modifies));
    Mets("lignesMotInterdit", Lignes(r.DonneLignes(ResultatImportationDicoU::kInterdit)));
    Mets("tabMotInterdit", Onglet("Mot interdit", "Mots interdits", interdits));
    Mets("lignesInconues", Lignes(r.DonneLignesNonReconnues()));
    Mets("tabLigneInconnue", Onglet("Ligne non reconnue", "Lignes non reconnues", inconnues));

    for (int i = 0; i < 3; ++i) {
        mesPhrases[i]->MetsTitre(propriete(kClesPhrases[i]));
        mesExplications[i]->MetsTitre(propriete(kOnglets[i].cleExplication));
        mesOnglets->MetsLibelleOnglet(i, propriete(kOnglets[i].cleOnglet));
        plat::ui::StockageTexte& s = mesLignes[i]->Stockage();
        // The range covers the whole former text, so a refill replaces the lines instead of adding
        // to them.
        s.Remplace(0, static_cast<long>(s.Texte().size()), propriete(kOnglets[i].cleLignes));
        mesLignes[i]->MetsBesoinAffichage();
    }
    // One line of any of the three kinds is enough: 0 modified, 1 forbidden and 0 unrecognised
    // make saving the default. Both buttons are set in either case, so Return never stays on two
    // of them after a refill.
    const bool aRapport = modifies + interdits + inconnues > 0;
    monBoutonFermer->MetsActif(true);
    monBoutonFermer->MetsSurligne(!aRapport);
    monBoutonFermer->MetsEquivalentClavier(aRapport ? "" : "\r");
    monBoutonFermerEtSauvegarder->MetsActif(aRapport);
    monBoutonFermerEtSauvegarder->MetsSurligne(aRapport);
    monBoutonFermerEtSauvegarder->MetsEquivalentClavier(aRapport ? "\r" : "");
}

std::string FenResultatImportation::lignesOnglet(int onglet) const
{
    if (onglet < 0 || onglet >= 3) return {};
    return mesLignes[onglet]->Stockage().Texte();
}

void FenResultatImportation::Montre(plat::ui::Fenetre& parent)
{
    if (estMontree) return;
    // Set before the sheet begins, so that the completion has the last word on it.
    estMontree = true;
    maFenetre->CommenceFeuille(parent, [this](long) { estMontree = false; });
}

// Does nothing when the sheet is not shown. The flag is left to the completion given in Montre.
void FenResultatImportation::cliqueFermer()
{
    if (!estMontree) return;
    maFenetre->TermineFeuille(0);
    maFenetre->Ferme();
}

void FenResultatImportation::cliqueSauvegarder()
{
    // Tested in this order: a result must exist, then a save function, since calling an empty one
    // would throw, and then the save must succeed. Otherwise the sheet stays open.
    if (mesResultats == nullptr || !maSauvegarde || !maSauvegarde(*mesResultats)) return;
    cliqueFermer();
}
