#include "dictionaries/articles/XMLConvertisseurOuvrage.h"

#include "dictionaries/articles/RefEntree.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"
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
