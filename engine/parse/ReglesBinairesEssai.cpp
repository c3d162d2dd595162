#include "engine/parse/ReglesBinairesEssai.h"

#include <cstring>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/EpitheteApresNom.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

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
    return auxiliaire != nullptr && (auxiliaire->EstLexie(lexie::etre) || auxiliaire->EstLexie(lexie::avoir)) &&
           dependant->DonneNbFils() == 0 && dependant->DonneFin() == tete->DonneDebut();
}

bool ConjonctionEtOu(Mot* m, void* /*p*/)
{
    return m->DonneCategorie() == 157 || m->DonneCategorie() == 164;
}

bool AdjectifSingulier(Mot* m, void* /*p*/)
{
    return m->DonneCategorie() == 51 && (m->DonneNombre() & 1) != 0;
}

// A singular adjective that «et» or «ou» joins to a singular adjective
// after it, after a plural noun: each adjective may qualify one of the
// things the noun names («les paramètres linguistiques espagnol et
// anglais»), so the noun does not take it alone. A plural one after the
// conjunction says the noun takes both («les données binaire ou
// textuelles» gets «binaires»).
bool AdjectifSingulierCoordonneApresPluriel(SArbre* nom, SArbre* adjectif)
{
    const Mot* a = adjectif->DonneNoyau();
    if (a == nullptr || nom->DonneNombre() != 2 || adjectif->DonneNombre() != 1) return false;
    const Mot* c = a->ChercheMotSuivant(&ConjonctionEtOu, nullptr);
    return c != nullptr && c->ChercheMotSuivant(&AdjectifSingulier, nullptr) != nullptr;
}

// An adjective joins the noun before it when they agree, or in the plain
// case where the agreement rules then correct it (EpitheteAdmiseApresNom).
bool AdjectifAccordeAuNom(SArbre* tete, const RegleBinaire* /*regle*/, SArbre* dependant)
{
    return !AdjectifSingulierCoordonneApresPluriel(tete, dependant) && EpitheteAdmiseApresNom(tete, dependant);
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
