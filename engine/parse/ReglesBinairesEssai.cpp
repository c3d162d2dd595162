#include "engine/parse/ReglesBinairesEssai.h"

#include <cstring>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

bool Accepte(SArbre* /*tete*/, const RegleBinaire* /*regle*/, SArbre* /*dependant*/)
{
    return true;
}

// A subject or an object is a noun group: the noun took its determiner.
bool DependantADeterminant(SArbre* /*tete*/, const RegleBinaire* /*regle*/, SArbre* dependant)
{
    return dependant->ADeterminant();
}

// An adjective joins a noun it agrees with: their gender masks and their
// number masks meet (an empty mask is open); a coordination of nouns takes
// a plural adjective only («une robe et une jupe noires»; in «une voiture
// rouge et une moto noire» the adjective is the last noun's). Without it the
// nearest noun took any adjective after it, and the agreement rules then
// reported a settled disagreement where the adjective agrees with another
// word («un système de fichiers temporaire», «une mise à niveau complète»).
bool SeRencontrent(uint16_t a, uint16_t b)
{
    return a == 0 || b == 0 || (a & b) != 0;
}

// A reading of the given category whose gender and number meet the masks.
struct Masques {
    uint16_t categorie;
    uint16_t genre;
    uint16_t nombre;
};
bool LectureQuiSAccorde(Mot* m, void* p)
{
    const auto* x = static_cast<const Masques*>(p);
    return m->DonneCategorie() == x->categorie && SeRencontrent(x->genre, m->DonneGenre()) &&
           SeRencontrent(x->nombre, m->DonneNombre());
}

// A reading of another category than the noun's, a verb apart (the
// determiner already reads «robe» and «voiture» as nouns).
bool LectureDAutreCategorie(Mot* m, void* p)
{
    return m->DonneCategorie() != *static_cast<const uint16_t*>(p) && !m->EstFormeVerbale();
}

// A reading that is neither a noun nor an adjective, or a verb form.
bool LectureNiNomNiAdjectif(Mot* m, void* /*p*/)
{
    return m->EstFormeVerbale() || (m->DonneCategorie() != 45 && m->DonneCategorie() != 51);
}

bool FormeVerbale(Mot* m, void* /*p*/)
{
    return m->EstFormeVerbale();
}

bool AutreQueVerbe(Mot* m, void* /*p*/)
{
    return !m->EstFormeVerbale();
}

bool NomOuAdjectif(Mot* m, void* /*p*/)
{
    return m->DonneCategorie() == 45 || m->DonneCategorie() == 51;
}

// A verb form, or a hyphen that joins the pronoun to one («Aimé-je»,
// «va-t-il»).
bool VerbeOuTraitDUnion(Mot* m, void* /*p*/)
{
    if (m->EstFormeVerbale()) return true;
    const char* f = m->DonneForme();
    const std::size_t n = f != nullptr ? std::strlen(f) : 0;
    return n > 0 && f[n - 1] == '-';
}

// A personal pronoun is the subject of the verb after it unless a verb
// comes right before it, or a hyphen: the subject of that one, inverted
// («Aimé-je cela ?», where «cela» may read as a verb).
bool PronomSujetNonInverse(SArbre* /*tete*/, const RegleBinaire* /*regle*/, SArbre* dependant)
{
    const Mot* pronom = dependant->DonneNoyau();
    return pronom != nullptr && pronom->ChercheMotPrecedent(&VerbeOuTraitDUnion, nullptr) == nullptr;
}

// «avoir» or «être» right before the participle, without a subject of its
// own: the participle's auxiliary; the subject goes to the participle.
bool AuxiliaireAvantParticipe(SArbre* tete, const RegleBinaire* /*regle*/, SArbre* dependant)
{
    const Mot* auxiliaire = dependant->DonneNoyau();
    return auxiliaire != nullptr && (auxiliaire->EstLexie(185) || auxiliaire->EstLexie(110)) &&
           dependant->DonneNbFils() == 0 && dependant->DonneFin() == tete->DonneDebut();
}

bool AdjectifAccordeAuNom(SArbre* tete, const RegleBinaire* /*regle*/, SArbre* dependant)
{
    const bool coordination = dynamic_cast<Coordonnant*>(tete) != nullptr;
    const uint16_t nombre = coordination ? 2 : tete->DonneNombre();
    if (SeRencontrent(tete->DonneGenre(), dependant->DonneGenre()) && SeRencontrent(nombre, dependant->DonneNombre()))
        return true;
    // A noun that heads its own group, its determiner taken, and the
    // adjective right after it: no other noun stands between them to take
    // it. When no reading of either word agrees with the other, the
    // adjective is taken and the agreement rules correct it («une robe
    // blanc»); a reading that agrees makes its own pair.
    if (coordination || !tete->ADeterminant() || dependant->DonneDebut() != tete->DonneFin() ||
        dependant->EstCoordination() || tete->DonneNoyau() == nullptr || dependant->DonneNoyau() == nullptr)
        return false;
    // After «de», «du» or «des» the group may be the complement of a noun
    // before it («un système de fichiers temporaire»), which the adjective
    // may qualify: at the head of the sentence only.
    SArbre* determinant = tete->DonneFilsDeFonction(110);
    const Mot* d = determinant != nullptr ? determinant->DonneNoyau() : nullptr;
    if (d == nullptr) return false;
    // «des» right after a word read as nothing but a verb opens the verb's
    // object or complement: no noun before it may take the adjective («Il
    // crée des liens physique»).
    const bool desApresVerbe = d->EstForme("des") && d->ChercheMotPrecedent(&FormeVerbale, nullptr) != nullptr &&
                               d->ChercheMotPrecedent(&AutreQueVerbe, nullptr) == nullptr;
    if (d->DonneDebut() > 0 && !desApresVerbe &&
        (d->EstForme("de") || d->EstForme("du") || d->EstForme("des") || d->EstForme("d’") || d->EstForme("d'")))
        return false;
    // Only a plain case: an adjective without a hyphen («multi-utilisateurs»
    // keeps its own number), that ends the group, after a word read as
    // nothing but a noun («la plus stricte»).
    const Mot* a = dependant->DonneNoyau();
    const Mot* n = tete->DonneNoyau();
    const char* forme = a->DonneForme();
    if (forme == nullptr || std::strchr(forme, '-') != nullptr) return false;
    if (a->ChercheMotSuivant(&NomOuAdjectif, nullptr) != nullptr) return false;
    uint16_t categorieNom = n->DonneCategorie();
    if (tete->AAutreLectureMemeEtendue(&LectureDAutreCategorie, &categorieNom)) return false;
    // After such a «des» the adjective must read as a noun or an adjective
    // only: not a present participle nor an adverb («des rapports venant de …», «des
    // informations même si …»).
    if (desApresVerbe && dependant->AAutreLectureMemeEtendue(&LectureNiNomNiAdjectif, nullptr)) return false;
    Masques adjectif{dependant->DonneNoyau()->DonneCategorie(), tete->DonneGenre(), tete->DonneNombre()};
    if (dependant->AAutreLectureMemeEtendue(&LectureQuiSAccorde, &adjectif)) return false;
    Masques nom{tete->DonneNoyau()->DonneCategorie(), dependant->DonneGenre(), dependant->DonneNombre()};
    return !tete->AAutreLectureMemeEtendue(&LectureQuiSAccorde, &nom);
}

// A determiner is a word: a coordination that ends in one («les bases de
// données et le système», where «données et le» would be joined) is no
// determiner of the next noun.
bool DeterminantSimple(SArbre* /*tete*/, const RegleBinaire* /*regle*/, SArbre* dependant)
{
    return dynamic_cast<Coordonnant*>(dependant) == nullptr;
}

using R = RegleBinaire;

constexpr RegleBinaire kRegles[] = {
    {R::Categories(650, 611, 321), 219, 1, 0, 0, 0, Accepte},
    {R::Categories(151, 185, 0), 125, 1, 0, 0x20000000, 0x100, Accepte},
    {R::Categories(151, 377, 0, true), 57, 1, 64, 0, 0, Accepte},
    {R::Categories(644, 45, 0), 13, 1, 0, 0, 0, Accepte},
    {R::Categories(644, 632, 0), 54, 1, 0, 0, 0, Accepte},
    {R::Categories(581, 601, 1022), 238, 1, 0, 0, 0, Accepte},
    {R::Categories(1023, 591, 563), 3, 1, 0, 0, 0, Accepte},
    {R::Categories(563, 1023, 1021), 2, 1, 0, 0, 0, Accepte},
    {R::Categories(572, 599, 1022), 3, 1, 0, 0, 0, nullptr},
    {R::Categories(174, 170, 0), 131, 1, 0, 0, 0, Accepte},
    {R::Categories(45, 53, 0), 110, 0, 0, 0, 0, DeterminantSimple},
    {R::Categories(45, 51, 0), 137, 1, 0, 0, 0, AdjectifAccordeAuNom},
    {R::Categories(151, 45, 0), 270, 0, 0, 0, 0, DependantADeterminant},
    {R::Categories(151, 113, 0), 270, 0, 0, 0, 0, PronomSujetNonInverse},
    {R::Categories(205, 151, 0), 47, 0, 0, 0, 0, AuxiliaireAvantParticipe},
    {R::Categories(205, 45, 0), 270, 0, 0, 0, 0, DependantADeterminant},
    {R::Categories(205, 113, 0), 270, 0, 0, 0, 0, PronomSujetNonInverse},
    {R::Categories(151, 45, 0), 74, 1, 0, 0, 0, DependantADeterminant},
    {R::Categories(45, 157, 563), 3, 1, 0, 0, 0, nullptr},
    {0, 0, 0, 0, 0, 0, nullptr},
};
static_assert(sizeof(kRegles) / sizeof(kRegles[0]) == kNbReglesEssai + 1);

}  // namespace

const RegleBinaire* DonneReglesBinairesEssai()
{
    return kRegles;
}
