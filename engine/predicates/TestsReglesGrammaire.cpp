#include "engine/predicates/TestsReglesGrammaire.h"

#include <cstring>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::CommeCoordination;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

// The node's words: the head word and those of its children, but the
// entries that the tests on all children pass over.
int CompteMots(SArbre* noeud)
{
    if (noeud == nullptr) return 0;
    int n = noeud->DonneNoyau() != nullptr ? 1 : 0;
    const typFils* f = noeud->DonneEntrees();
    for (int i = 0; i < noeud->DonneNbFils(); ++i)
        if (f[i].monFils != nullptr && f[i].monFils != noeud && !f[i].A(typFils::kIgnorable | typFils::kSansEtendue))
            n += CompteMots(f[i].monFils);
    return n;
}

bool FormeContient(SArbre* noeud, char c)
{
    const char* forme = noeud->DonneNoyau()->DonneForme();
    return forme != nullptr && std::strchr(forme, c) != nullptr;
}

// Every left child hangs under one of the two functions.
bool FilsGauchesDeFonctions(SArbre* noeud, uint16_t a, uint16_t b)
{
    const typFils* f = noeud->DonneEntrees();
    for (int i = 0; i < noeud->DonneNbFils(); ++i)
        if (f[i].A(typFils::kGauche) && f[i].maFonction != a && f[i].maFonction != b) return false;
    return true;
}

// Some child entry of the node carries the flag.
bool UnFilsADrapeau(SArbre* noeud, uint16_t drapeau)
{
    const typFils* f = noeud->DonneEntrees();
    for (int i = 0; i < noeud->DonneNbFils(); ++i)
        if (f[i].A(drapeau)) return true;
    return false;
}

// A noun of an address: trait 1177 with 1127 or 1247; 1208, 1187 or 1201;
// 1183 or 1184 with 1181.
bool EstNomDAdresse(SArbre* nom)
{
    if (ATrait(nom, 1177) && (ATrait(nom, 1127) || ATrait(nom, 1247))) return true;
    if (ATrait(nom, 1208) || ATrait(nom, 1187) || ATrait(nom, 1201)) return true;
    return (ATrait(nom, 1183) || ATrait(nom, 1184)) && ATrait(nom, 1181);
}

}  // namespace

bool EstFuturAConditionnel(uint16_t personnesVerbe, uint16_t personnesSujet, uint16_t nombreVerbe, uint16_t nombreSujet,
                           uint16_t tempsVerbe, uint16_t modesVerbe)
{
    if (personnesVerbe == personnesSujet && nombreVerbe == nombreSujet) return false;
    if (tempsVerbe != 4 || modesVerbe != 1 || nombreVerbe != 1 || (personnesVerbe & 1) == 0) return false;
    return personnesSujet == 4 || (personnesSujet == 2 && nombreSujet == 1);
}

bool EstConstructionImpersonnelle(SArbre* verbe, SArbre* sujet)
{
    if (!AvecNoyau(sujet) || verbe == nullptr || sujet->EstCoordination()) return false;
    if (!EstLexie(sujet, lexie::il) || sujet->DonneGenre() != 1 || sujet->DonneNoyau()->ANiveau1A4()) return false;
    return (verbe->DonneMarques() & 0x10) != 0 || (sujet->DonneMarques() & 0x10) != 0;
}

bool EstVerbePresentatif(SArbre* verbe, SArbre* sujet, bool verifieSujet, bool avecSujet)
{
    if (!AvecNoyau(verbe) || !verbe->EstVerbe() || (!EstLexie(verbe, lexie::etre) && !EstLexie(verbe, lexie::vivre)))
        return false;
    if ((verbe->DonneModes() & 2) == 0 || (verbe->DonneTemps() & 1) == 0 || (verbe->DonnePersonnes() & 4) == 0)
        return false;
    if (!FilsGauchesDeFonctions(verbe, 97, avecSujet ? 270 : 97)) return false;
    if (!verifieSujet) return true;
    return AvecNoyau(sujet) && !EstCategorie(sujet, 113) && !EstCategorie(sujet, 122);
}

bool EstPonctuationFinaleSimple(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    if (noeud->DonneNbFils() > 0 && !FormeContient(noeud, '!') && !FormeContient(noeud, '?')) return false;
    const int mots = CompteMots(noeud);
    if (FormeContient(noeud, '.') && mots > 4) return false;
    return !FormeContient(noeud, static_cast<char>(0xC9)) || mots < 4;
}

bool EstNoeudLigneDAdresse(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    if (DeClasse(noeud, 653) || noeud->DonneNoyau()->DonneCategorie() == 93) return true;
    const uint16_t c = noeud->DonneCategorie();
    if (c == 218 || c == 219) return false;
    SArbre* fils = FilsGauche(noeud, 189);
    return fils != nullptr && fils->EstEnDebutDePhrase();
}

SArbre* DonneEpitheteGaucheOuDroite(SArbre* noeud)
{
    if (noeud == nullptr) return nullptr;
    SArbre* epithete = FilsGauche(noeud, 138);
    return epithete != nullptr ? epithete : FilsGauche(noeud, 137);
}

uint16_t DonneGenreSujetVerbal(SArbre* verbal)
{
    SArbre* sujet = verbal != nullptr ? verbal->DonneFilsDeFonction(fonction::sujet) : nullptr;
    return sujet != nullptr ? sujet->DonneGenre() : 3;
}

bool ChercheComplementIntroduitParLexie642(SArbre* noeud, SArbre** complement)
{
    SArbre* c = nullptr;
    for (uint16_t fonction : {85, 108, 106})
        if (c == nullptr && noeud != nullptr) c = FilsDroit(noeud, fonction);
    if (complement != nullptr) *complement = c;
    return c != nullptr && EstComplementIntroduitParLexie642(c);
}

bool EstComplementPleonastique(SArbre* nom, SArbre* determinant, SArbre* complement)
{
    if (!AvecNoyau(complement) || !DeterminantPermetPleonasme(determinant, nom)) return false;
    if (complement->DonneCategorie() != 405 || !EstLexie(complement, lexie::temps)) return false;
    const typFils* f = complement->DonneEntrees();
    for (int i = 0; i < complement->DonneNbFils(); ++i)
        if (f[i].maFonction != 227) return false;
    return true;
}

bool LienDrapeau40OuFilsDrapeau40(SArbre* noeud, const typLien* lien)
{
    if (lien != nullptr && (lien->mesDrapeaux & typFils::kDrapeau40) != 0) return true;
    return noeud != nullptr && UnFilsADrapeau(noeud, typFils::kDrapeau40);
}

bool LienMarqueOuFilsMarque(SArbre* noeud, const typLien* lien)
{
    if (lien != nullptr && (lien->mesDrapeaux & typFils::kMarque) != 0) return true;
    return noeud != nullptr && UnFilsADrapeau(noeud, typFils::kMarque);
}

bool EstExpressionEchapperBelle(SArbre* participe, SArbre* attribut, SArbre* cod)
{
    if (!EstLexie(participe, 628) || !EstLexie(attribut, 463) || attribut->DonneGenre() != 2) return false;
    return EstLexie(cod, lexie::lePronom) && cod->DonneNoyau()->AEtatBit2();
}

bool EstCoordinationInfinitifs(SArbre* noeud, int minimum)
{
    const Coordonnant* c = CommeCoordination(noeud);
    if (c == nullptr || !noeud->EstVerbe() || (noeud->DonneModes() & 16) == 0) return false;
    return noeud->EstCoordinationDeSorte4() && c->DonneNbCoordonnes() >= minimum;
}

bool EstEpitheteMajusculeDeNomPropre(SArbre* epithete, SArbre* nom, uint16_t fonction)
{
    if (fonction != 137 || !AvecNoyau(epithete) || !AvecNoyau(nom)) return false;
    if (!epithete->SansFilsSignificatif(false) || !epithete->AMajusculeSignificative(false)) return false;
    return EstCategorie(nom, 68) || EstNomDAdresse(nom);
}

bool EstFils129Acceptable(const typLien* /*lien*/, SArbre* /*fils129*/, SArbre* /*verbe*/, bool /*option*/)
{
    return false;
}

bool EstConstructionAEncadrer(SArbre* noeud, SArbre* /*autre*/, bool /*option*/)
{
    // The short clauses a writer sets off by commas inside another one: an
    // opinion verb (trait 2189) in the present indicative whose one child is
    // its subject «je» («Il viendra, je crois, demain.»), and the imperative
    // of «dire» or «mettre» alone that puts forward a guess («Il viendra,
    // disons, vers midi.»). Any other node is refused, a verb with an object
    // («Je crois ta sœur.») or an imperative that orders («Dis-le.»). The
    // third construction, a lexeme the lexicon does not name ending the
    // sentence with its complement, is not told: the flag that qualifies it
    // is not read.
    if (!AvecNoyau(noeud) || !noeud->EstVerbe()) return false;
    SArbre* premier = nullptr;
    bool marque = false;
    if ((noeud->DonneModes() & 8) != 0 && (EstLexie(noeud, lexie::dire) || EstLexie(noeud, lexie::mettre)))
        return noeud->DonneNbFils() == 0;
    if (!ATrait(noeud, 2189) || (noeud->DonneModes() & 1) == 0 || noeud->DonneTemps() != 1) return false;
    if (!noeud->FonctionsFilsParmi(&premier, &marque, false, fonction::sujet)) return false;
    return EstLexie(FilsGauche(noeud, fonction::sujet), lexie::je);
}
