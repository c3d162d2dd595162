/*
 * Copies a word reading's identity, labels, homographs and notes from the engine into the current
 * article generator. The steps communicate through monMot and monGenerateur: a derived converter
 * sets the generator, RemplisRefVedette (usually through RemplisEntree) sets the reading, and only
 * then do RemplisHomographes and RemplisNotes have something to work on. Both return quietly when
 * either pointer is null. Engine texts arrive as Mac Roman bytes and are decoded here, a null
 * label becoming an empty text.
 */
#include "dictionaries/articles/XMLConvertisseurOuvrage.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/TamponMemoire.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/articles/RefEntree.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

XMLConvertisseurOuvrage::~XMLConvertisseurOuvrage() = default;

UniChaine XMLConvertisseurOuvrage::DonneEtiquetteCategorie(Mot* mot)
{
    const char* etiquette = mot != nullptr ? mot->DonneEtiquetteCategorieLongue(1, 1, 1) : nullptr;
    return etiquette != nullptr ? UniChaine(etiquette, UniChaine::kCodageMacRoman) : UniChaine();
}

UniChaine XMLConvertisseurOuvrage::EchappeChevrons(UniChaine texte)
{
    if (texte.Contient(UniChar{u'<'}) || texte.Contient(UniChar{u'>'})) {
        // The ampersand is left alone, so "a<b" becomes "a&lt;b" and a second pass over that
        // result changes nothing.
        texte.Remplace(UniChaine("<", UniChaine::kCodageUTF8), UniChaine("&lt;", UniChaine::kCodageUTF8));
        texte.Remplace(UniChaine(">", UniChaine::kCodageUTF8), UniChaine("&gt;", UniChaine::kCodageUTF8));
    }
    return texte;
}

UniChaine XMLConvertisseurOuvrage::DonneFormeCanonique(Mot* mot)
{
    char tampon[Mot::kTailleTamponTexte] = {};
    const char* forme = mot != nullptr ? mot->DonneFormeCanonique(0, tampon) : nullptr;
    return forme != nullptr ? UniChaine(forme, UniChaine::kCodageMacRoman) : UniChaine();
}

void XMLConvertisseurOuvrage::RemplisRefVedette(Mot* mot, const UniChaine& texte)
{
    // Set before the generator test, so the reading becomes current even when there is no
    // generator; a null reading likewise replaces the previous one, which keeps later steps from
    // working on a stale word.
    monMot = mot;
    if (monGenerateur == nullptr) return;
    RefEntree ref;
    if (mot == nullptr) {
        ref.mot = texte;
    } else {
        ref.noMot = mot->DonneNoLexie();
        ref.noCateg = mot->DonneCategorie();
        ref.mot = DonneFormeCanonique(mot);
        ref.categLongue = DonneEtiquetteCategorie(mot);
        const char* courte = mot->DonneEtiquetteCategorieCourte(1, 1, 1, 0);
        if (courte != nullptr) ref.categCourte = UniChaine(courte, UniChaine::kCodageMacRoman);
    }
    monGenerateur->MetsRefVedette(ref);
}

void XMLConvertisseurOuvrage::RemplisHomographes()
{
    if (monMot == nullptr || monGenerateur == nullptr) return;
    // The cast gives null both for a missing analyser and for one of another class; either way the
    // generator gets no homographs.
    auto* analex = dynamic_cast<Analex*>(monMot->DonneAnalex());
    const char* forme = monMot->DonneForme();
    if (analex == nullptr || forme == nullptr || *forme == 0) return;
    Tas* tas = monMot->DonneTasMot();
    if (tas == nullptr) return;
    Liste homographes(tas);
    analex->ChercheHomographes(monMot, tas, &homographes);
    const UniChaine mot(forme, UniChaine::kCodageMacRoman);
    std::vector<int32_t> vus;
    IterListe it(&homographes);
    void* valeur = nullptr;
    while (it.Suivant(&valeur)) {
        auto* lecture = static_cast<Mot*>(valeur);
        if (lecture == nullptr) continue;
        // A lexeme once, under its first category.
        const int32_t no = lecture->DonneNoLexie();
        // The analyser may list one lexeme several times: numbers 12, 40, 12 give two entries, and
        // the second 12 is dropped whatever its category.
        if (std::find(vus.begin(), vus.end(), no) != vus.end()) continue;
        vus.push_back(no);
        RefEntree ref;
        ref.noMot = no;
        ref.noCateg = lecture->DonneCategorie();
        ref.mot = mot;
        ref.categLongue = DonneEtiquetteCategorie(lecture);
        const char* courte = lecture->DonneEtiquetteCategorieCourte(1, 1, 1, 0);
        if (courte != nullptr) ref.categCourte = UniChaine(courte, UniChaine::kCodageMacRoman);
        monGenerateur->AjouteHomographe(ref);
    }
}

void XMLConvertisseurOuvrage::RemplisNotes()
{
    if (monMot == nullptr || monGenerateur == nullptr) return;
    bdx::TamponMemoire tampon(256);
    const uint32_t n = InterfaceAnalex::EcrisRemarques(monMot, tampon, false, 0, 0, 0);
    // A count of zero leaves the generator's notes zone as it was instead of storing an empty one.
    if (n == 0) return;
    monGenerateur->MetsNotes(EnHTML(tampon.DonneChaineC()), static_cast<int>(n));
}

UniChaine XMLConvertisseurOuvrage::EnHTML(const std::string& texte)
{
    return InterfaceAnalex::TexteStyleEnHTML(texte);
}

UniChaine XMLConvertisseurOuvrage::DonneVedetteAffichee(Mot* mot, const UniChaine& texte)
{
    UniChaine vedette = DonneFormeCanonique(mot);
    if (vedette.EstVide()) vedette = texte;
    // Runs after the fallback, so a typed text standing in for a missing canonical form gets the
    // typographic apostrophe too. RemplisEntree without a reading does not come through here and
    // keeps the text as typed.
    vedette.NormaliseApostrophe(UniChar{u'\u2019'});
    return vedette;
}

bool XMLConvertisseurOuvrage::RemplisEntree(Mot* mot, const UniChaine& texte)
{
    RemplisRefVedette(mot, texte);
    // The answer tells the caller whether to go on with notes and content; it is false without a
    // generator even when there is a reading, though monMot has been set by then.
    if (monGenerateur == nullptr) return false;
    if (mot == nullptr) {
        monGenerateur->MetsVedette(texte);
        return false;
    }
    monGenerateur->MetsCategorie(DonneEtiquetteCategorie(mot));
    const char* abregee = mot->DonneEtiquetteCategorieCourte(1, 1, 1, 0);
    monGenerateur->MetsCategorieAbregee(abregee != nullptr ? UniChaine(abregee, UniChaine::kCodageMacRoman)
                                                           : UniChaine());
    monGenerateur->MetsVedette(DonneVedetteAffichee(mot, texte));
    return true;
}
