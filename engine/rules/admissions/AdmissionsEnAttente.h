#pragma once
// The admission and attachment tests of the rule conditions whose own tests
// are named but not given. Each applies the first step that is known of it
// (a refusal), then answers through the installed implementation, or false
// without one: no construction is admitted on a test that does not exist.
// The rule base installs the record of the tests designed so far
// (AdmissionsDeLaBase.h); tests install their own versions.

#include <cstdint>

class Mot;
class SArbre;

struct AdmissionsEnAttente {
    // The cases where a noun admits a determiner of the other gender, and
    // the participle complement of a singular noun after a preposition.
    bool (*genreDiffereAdmisPourNom)(SArbre* nom, SArbre* determinant) = nullptr;
    bool (*complementParticipeDeSingulier)(SArbre* nom, SArbre* preposition) = nullptr;
    // The grammar tests of the complement and apposition decisions: another
    // element at the start before a proper noun, a node after a word at the
    // start, a favourable state of the analyser, an admitted adverb reading,
    // a noun in apostrophe after its determiner, an hour or a determined
    // noun group.
    bool (*autreEnDebutAvantNomPropre)(SArbre* noeud, SArbre* autre, bool pondere, bool option) = nullptr;
    bool (*precedeDeMotEnDebut)(SArbre* noeud) = nullptr;
    bool (*etatAnalyseurFavorable)() = nullptr;
    bool (*motEstAdverbeAdmis)(const Mot* mot) = nullptr;
    bool (*admetApostropheSelonDeterminant)(SArbre* noeud, SArbre* autre) = nullptr;
    bool (*heureOuNominalDetermine)(SArbre* noeud) = nullptr;
    // The second kind of introduced group of the coordinated complements,
    // and whether the head word has another reading compatible with it.
    bool (*estGroupeIntroduitSeconde)(SArbre* noeud) = nullptr;
    bool (*noyauAAutreLectureCompatible)(SArbre* noeud) = nullptr;
    // The verb tests of the conjunct decisions: a verb at an edge of the
    // sentence, a participle that agrees, a verb construed with a plural
    // subject, a verb of a particular construction, the imperative-like
    // form admitted beside another node, and the circumstantial complement
    // test with its own weightings (`noeud` may be null).
    bool (*verbeEnBordDePhrase)(SArbre* noeud) = nullptr;
    bool (*verbeParticipeConcordant)(SArbre* noeud) = nullptr;
    bool (*verbeConstruitAvecSujetPluriel)(SArbre* noeud) = nullptr;
    bool (*verbeAConstructionParticuliere)(SArbre* noeud, bool option, SArbre* autre, bool option2) = nullptr;
    bool (*verbeImperatifAdmis)(SArbre* noeud, SArbre* autre, bool option, bool option2) = nullptr;
    bool (*pondereComplementCirconstanciel)(SArbre* noeud, SArbre* complement, uint16_t categorie,
                                            bool option) = nullptr;
    // The verb complements: a complement excluded after a participle, a
    // head of lexeme 110 whose children or left edge hold a particular
    // construction, and a noun without another compatible reading (a word
    // test).
    bool (*exclutComplementApresParticipe)(SArbre* noeud, SArbre* autre) = nullptr;
    bool (*noyauLexie110AvecFilsParticulier)(SArbre* noeud) = nullptr;
    bool (*motEstNomSansAutreLectureCompatible)(const Mot* mot) = nullptr;
    // The prepositions (category 6 or 5) admitted before a modifier of a
    // noun.
    bool (*motEstPreposition6Ou5Admise)(const Mot* mot) = nullptr;
    // The grammar tests of the date, pronoun-complement, relief and epithet
    // conditions: the lexical pairings that exclude a complement 407, a
    // determiner of the other gender, an epithet after an ordinal, and the
    // pronoun that takes up an element put in relief.
    bool (*exclutComplement407)(SArbre* tete, SArbre* dependant, bool option) = nullptr;
    bool (*genreDeterminantContraire)(SArbre* tete, SArbre* dependant) = nullptr;
    bool (*exclutEpitheteOrdinal)(SArbre* ordinal, SArbre* epithete) = nullptr;
    bool (*estPronomRepriseDe)(SArbre* fils, SArbre* detache, uint16_t fonction) = nullptr;
    // The node among a verb's complements or its subject that a dependant
    // takes up (the clause may be null), written to `repris` when found.
    bool (*donneComplementRepris)(SArbre* verbe, SArbre* proposition, SArbre* dependant, SArbre** repris,
                                  bool option) = nullptr;
    // A word with no other reading that would compete with it (a word
    // test of the introducer conditions).
    bool (*motSansAutreLectureCompatible)(const Mot* mot) = nullptr;
    // The sentence-end test of a question or exclamation sign followed by a
    // chosen word.
    bool (*aTrait1233Ou1232SuiviDeMotChoisi)(SArbre* signe) = nullptr;
    // The word after a verb that lets it stand without an expressed
    // subject (beside lexemes 366 and 200, which are known).
    bool (*motAdmetSujetNonExprime)(const Mot* mot) = nullptr;
    // The verb admits a real subject after it (an impersonal construction).
    bool (*verbeAdmetSujetReel)(SArbre* verbe) = nullptr;
};

// Installed for the whole program (null: none); the object must outlive its
// use. Installing is atomic.
void InstalleAdmissionsEnAttente(const AdmissionsEnAttente* admissions);

// False unless one of the two genders is exactly 2 and the other exactly 1
// (masculine noun and feminine determiner, or the reverse).
bool GenreDiffereAdmisPourNom(SArbre* nom, SArbre* determinant);
// False without the preposition node.
bool EstComplementParticipeDeSingulier(SArbre* nom, SArbre* preposition);
bool EstAutreEnDebutAvantNomPropre(SArbre* noeud, SArbre* autre, bool pondere, bool option);
bool EstPrecedeDeMotEnDebut(SArbre* noeud);
bool EtatAnalyseurFavorable();
// False for a word that is not an adverb (category 35).
bool MotEstAdverbeAdmis(const Mot* mot);
bool AdmetApostropheSelonDeterminant(SArbre* noeud, SArbre* autre);
bool EstHeureOuNominalDetermine(SArbre* noeud);
bool EstGroupeIntroduitSeconde(SArbre* noeud);
bool NoyauAAutreLectureCompatible(SArbre* noeud);
// False for no verb (no node).
bool EstVerbeEnBordDePhrase(SArbre* noeud);
// False for no verb (no node).
bool VerbeAdmetSujetReel(SArbre* verbe);
// Whether that test is installed: without one, VerbeAdmetSujetReel answers
// false for every verb.
bool EstVerbeAdmetSujetReelInstalle();
bool EstVerbeParticipeConcordant(SArbre* noeud);
bool EstVerbeConstruitAvecSujetPluriel(SArbre* noeud);
bool EstVerbeAConstructionParticuliere(SArbre* noeud, bool option, SArbre* autre, bool option2);
bool VerbeImperatifAdmis(SArbre* noeud, SArbre* autre, bool option, bool option2);
// False without the complement node; `noeud` may be null.
bool PondereComplementCirconstanciel(SArbre* noeud, SArbre* complement, uint16_t categorie, bool option);
// False unless the other node is neutral (none of the first-word marks
// 0x18f00000).
bool ExclutComplementApresParticipe(SArbre* noeud, SArbre* autre);
// False unless the head word is known lexeme 110.
bool NoyauLexie110AvecFilsParticulier(SArbre* noeud);
// False for a word that is not a noun (category 45).
bool MotEstNomSansAutreLectureCompatible(const Mot* mot);
// False for a word that is not a preposition (category 6 or 5).
bool MotEstPreposition6Ou5Admise(const Mot* mot);
// False unless the sign's word has trait 1233 or 1232 and some word follows
// the sign.
bool ATrait1233Ou1232SuiviDeMotChoisi(SArbre* signe);

// The exclusions below refuse what they cannot decide: without an installed
// test they answer true (excluded) once their known first step has let the
// pair through, so that no construction rests on a test that does not
// exist.
//
// False unless the dependant is a neutral node of category 407 and the head
// does not end with its head word.
bool ExclutComplement407(SArbre* tete, SArbre* dependant, bool option);
// False unless both genders are definite (1 or 2) and differ and the
// dependant has a determiner (left child 110).
bool GenreDeterminantContraire(SArbre* tete, SArbre* dependant);
// False unless the epithet's head word passes Mot::EstMarque315.
bool ExclutEpitheteOrdinal(SArbre* ordinal, SArbre* epithete);
// False unless the child's head word is a pronoun of category 122, 113, 119,
// 109, 133, 63, 146, 148, 149, 150 or 108, or lexeme 119; then the installed
// test, or false without one.
bool EstPronomRepriseDe(SArbre* fils, SArbre* detache, uint16_t fonction);
// Whether a test of the taking-up pronoun is installed: without one,
// EstPronomRepriseDe answers false for every node.
bool EstPronomRepriseDeInstalle();
// Whether a word category is one of those pronouns' (a word category, so
// the plain equality Mot::EstCategorie answers for it).
constexpr bool EstCategoriePronomReprise(uint16_t categorie)
{
    switch (categorie) {
        case 63:
        case 108:
        case 109:
        case 113:
        case 119:
        case 122:
        case 133:
        case 146:
        case 148:
        case 149:
        case 150: return true;
        default: return false;
    }
}
// False without the verb or the dependant; `repris` (may be null) is written
// only when a node is found.
bool DonneComplementRepris(SArbre* verbe, SArbre* proposition, SArbre* dependant, SArbre** repris, bool option);
// False for no word.
bool MotSansAutreLectureCompatible(const Mot* mot);
// False for no word.
bool MotAdmetSujetNonExprime(const Mot* mot);
