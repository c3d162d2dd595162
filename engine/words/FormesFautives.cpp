/*
 * Chooses and files the one message that explains a wrong written form. Each entry point first
 * decides whether the word deserves a message, then fills a local typContexte with a Compose
 * function and hands it to Depose with the matching constant values. The cases are tried from the
 * most specific to the most general and each one returns at once, so a call files at most one
 * detection and the order of the tests matters. SignaleFormeFautive treats verb forms and the
 * categories outside 42 to 150 itself, and leaves the rest to SignaleFormeNominale.
 */
#include "engine/words/FormesFautives.h"

#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/CodesMessage.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/donnees/MessagesFormesFautives.h"

// The operations of the word under their names here: the provenance code of
// a reading is Mot::DonneEcart (the distance of a spelling correction), the
// canonical form of a verb Mot::DonneInfinitif.

namespace {

// The constant record gives the type, gravity, number and flags of the detection; the context
// holds what the Compose call made for this word, so it must be filled first.
void Depose(Mot* mot, const ValeursDetection& v, typContexte& contexte)
{
    mot->SignaleDetectionListe0(v.type, v.gravite, v.numero, &contexte, v.categorie, v.drapeaux, v.extra);
}

// The nouns and adjectives of categories 42 to 150, by the family of the
// fault.
void SignaleFormeNominale(Mot* mot, uint8_t famille, typContexte& c)
{
    const uint16_t k = mot->DonneCategorie();
    if (famille == 6) {
        if (k == 68) {
            // Traits 1215 and 1216 take precedence: a name that has one of them gets the
            // illustrious family message even if it also has 1726, 1783 or 1213. A word of
            // category 68 with none of the traits tested here goes on to the general cases below.
            const bool illustre = mot->ATrait(1215) || mot->ATrait(1216);
            if (!illustre && (mot->ATraitSemantique(1726) || mot->ATraitSemantique(1783) || mot->ATrait(1213))) {
                ComposeNomsPropresDePersonnes(c);
                return Depose(mot, kNomsPropresDePersonnes, c);
            }
            if (illustre) {
                ComposeFamilleIllustre(c, mot);
                return Depose(mot, kFamilleIllustre, c);
            }
            if (mot->ATraitSemantique(1524) || mot->ATraitSemantique(1811) || mot->ATraitSemantique(1647) ||
                mot->ATraitSemantique(1560)) {
                ComposeNomsPropresGeographiques(c, mot);
                return Depose(mot, kNomsPropresGeographiques, c);
            }
        }
        if (k == 51 && mot->ATraitSemantique(1547)) {
            ComposeAdjectifDeCouleur(c);
            return Depose(mot, kAdjectifDeCouleur, c);
        }
        // Tested before category 69, so this lexeme gets its own message whatever its category.
        if (mot->EstLexie(660)) {
            ComposeGenreSeulement(c, mot);
            return Depose(mot, kGenreSeulement, c);
        }
        if (k == 69) {
            ComposeNombreInvariable(c, mot);
            return Depose(mot, kNombreInvariable, c);
        }
        ComposeMotInvariable(c, mot);
        return Depose(mot, kMotInvariable, c);
    }
    if (famille == 4) {
        if (mot->EstLexie(lexie::Himalaya)) {
            ComposeHimalaya(c);
            return Depose(mot, kHimalaya, c);
        }
        ComposeSansPluriel(c, mot);
        return Depose(mot, kSansPluriel, c);
    }
    // Reached for each family other than 4 and 6. The two lexemes with a message of their own come
    // before the general one.
    if (mot->EstLexie(lexie::cheval)) {
        ComposePlurielChevaux(c, mot);
        return Depose(mot, kPlurielChevaux, c);
    }
    if (mot->EstLexie(lexie::journal)) {
        ComposePlurielJournaux(c, mot);
        return Depose(mot, kPlurielJournaux, c);
    }
    ComposeFormeFautive(c, mot, mot, kReferenceMotDetection);
    Depose(mot, kFormeFautive, c);
}

}  // namespace

void SignaleFormeFautive(Mot* mot, uint8_t sorte)
{
    if (mot == nullptr) return;
    // Done before the tests below, so the form stays marked as corrected even when no message is
    // filed.
    mot->MarqueFormeCorrigee(true);
    const auto* analex = dynamic_cast<const Analex*>(mot->DonneAnalex());
    // An analyser that is not an Analex gives null from the cast; the state test is then skipped
    // and the message can still be filed.
    if (analex != nullptr && (analex->DonneEtat() == 1 || analex->DonneEtat() == 2)) return;
    if (mot->DonneEcart() != 0 || mot->ATrait(56) || mot->ATrait(57)) return;
    typContexte c;
    if (mot->EstFormeVerbale()) {
        char tampon[Mot::kTailleTamponTexte] = {};
        const char* canonique = mot->DonneInfinitif(tampon);
        // Without an infinitive to name, or with bit 16 set in the modes, the message is the one
        // that does not receive the infinitive.
        if (canonique == nullptr || canonique[0] == 0 || (mot->DonneModes() & 16) != 0) {
            ComposeFormeFautivePourVerbe(c, mot, kReferenceMotDetection);
            return Depose(mot, kFormeFautivePourVerbe, c);
        }
        ComposeFormeFautiveDuVerbe(c, mot, canonique, kReferenceMotDetection);
        return Depose(mot, kFormeFautiveDuVerbe, c);
    }
    const uint16_t k = mot->DonneCategorie();
    if (k < 42 || k > 150) {
        // This lexeme is looked for before category 35, whose adverb messages would otherwise be
        // chosen if it belongs there.
        if (mot->EstLexie(lexie::quelqueAdverbe)) {
            ComposeAdverbeSansS(c, mot);
            return Depose(mot, kAdverbeSansS, c);
        }
        if (k == 35) {
            if (mot->FormeLexieContientEspace()) {
                ComposeLocutionAdverbialeAuSingulier(c);
                return Depose(mot, kLocutionAdverbialeAuSingulier, c);
            }
            ComposeAdverbeSansPluriel(c);
            return Depose(mot, kAdverbeSansPluriel, c);
        }
        ComposeJamaisMarqueDuPluriel(c, mot);
        return Depose(mot, kJamaisMarqueDuPluriel, c);
    }
    // Only the low four bits count: a `sorte` of 0x16 gives family 6.
    SignaleFormeNominale(mot, static_cast<uint8_t>(sorte & 0x0F), c);
}

void SignaleFormeVerbaleAbsente(Mot* mot, const char* texte)
{
    if (mot == nullptr || texte == nullptr || !mot->EstFormeVerbale()) return;
    char tampon[Mot::kTailleTamponTexte] = {};
    const char* infinitif = mot->DonneInfinitif(tampon);
    // Nothing has been marked yet, so a verb without an infinitive leaves the word unchanged,
    // unlike in SignaleFormeFautive, which marks first.
    if (infinitif == nullptr || infinitif[0] == 0) return;
    mot->AppliqueCasse();
    mot->MarqueFormeCorrigee(true);
    typContexte c;
    ComposeFormeVerbaleAbsente(c, texte, infinitif, kReferenceMotDetection);
    Depose(mot, kFormeVerbaleAbsente, c);
    mot->MetsDrapeauAnalyse1(true);
}

void SignaleTraitDUnion(Mot* mot, char caractere)
{
    if (mot == nullptr) return;
    typContexte c;
    const ValeursDetection* valeurs = nullptr;
    // Where plain char is signed, 0xD0 would arrive as -48 and match no case; the cast restores
    // the range 0 to 255.
    switch (static_cast<unsigned char>(caractere)) {
        case 0xD0:
        case 0xD1:
            ComposeTiretPourTraitDUnion(c);
            valeurs = &kTiretPourTraitDUnion;
            break;
        case ' ':
            ComposeEspacePourTraitDUnion(c);
            valeurs = &kEspacePourTraitDUnion;
            break;
        case 0x27:
        case 0x60:
        case 0xAB:
        case 0xD4:
        case 0xD5:
            ComposeApostrophePourTraitDUnion(c);
            valeurs = &kApostrophePourTraitDUnion;
            break;
        default: return;
    }
    // Placed after the switch because an unlisted character returns from it, which leaves the word
    // unmarked and guarantees that `valeurs` is set here.
    mot->MarqueFormeCorrigee(false);
    Depose(mot, *valeurs, c);
}
