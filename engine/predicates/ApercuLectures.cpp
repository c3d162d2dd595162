/*
 * Keeps a summary of one position's readings so that a search can be refused without walking them.
 * The constructor records the list and puts the summary in front of the one current on the thread,
 * and the destructor brings that one back. Etablit reads the list when a test finds the summary
 * missing or out of date, and the tests then consult only what it stored. Lexemes are held exactly
 * behind a one-word filter, while forms are held by key alone, so two forms with one key both
 * pass.
 */
#include "engine/predicates/ApercuLectures.h"

#include <typeinfo>

#include "base/containers/Liste.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/MotAnglais.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/Mot_Verbe.h"

namespace {

// The reading classes of the analyser, whose lexeme and category tests are
// the word's own.
bool EstLectureDuMoteur(const Mot& mot)
{
    // The match is on the exact dynamic type: a class derived from one of these four counts as
    // foreign and makes the position opaque.
    const std::type_info& t = typeid(mot);
    return t == typeid(Mot) || t == typeid(Mot_Verbe) || t == typeid(Mot_AvecMorpho) || t == typeid(MotAnglais);
}

}  // namespace

ApercuLectures::ApercuLectures(const Analex& analex, int32_t position)
    : monAnalex(analex), maPosition(position), monPrecedent(tCourant), maListe(analex.DonneMotsParDebut(position))
{
    // Summaries nest as a stack, so they must be destroyed in reverse order of creation and on the
    // same thread; otherwise tCourant would point to a dead object.
    tCourant = this;
}

ApercuLectures::~ApercuLectures()
{
    tCourant = monPrecedent;
}

void ApercuLectures::Etablit()
{
    const Liste* liste = maListe;
    // Set, with the ends and size, before the walk: an early return as opaque still counts as up
    // to date, and later tests do not walk the list again.
    estEtabli = true;
    monDebut = liste->Debut;
    maFin = liste->Fin;
    maGrandeur = liste->Grandeur;
    estOpaque = false;
    monNbLexies = 0;
    mesLexiesFiltre = 0;
    mesCategories[0] = mesCategories[1] = mesCategories[2] = mesCategories[3] = 0;
    mesFormes = 0;
    for (const Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        const auto* mot = static_cast<const Mot*>(c->donnee);
        if (mot == nullptr) continue;
        if (!EstLectureDuMoteur(*mot)) {
            estOpaque = true;
            return;
        }
        const uint16_t categorie = mot->DonneCategorie();
        // One bit per category over four words: category 208 sets bit 16 of word 3.
        if (categorie < 256) mesCategories[categorie / 64] |= uint64_t{1} << (categorie % 64);
        if (const Lexie* lexie = mot->DonneLexieLecture()) {
            const int32_t numero = lexie->DonneNoLexie();
            bool connu = false;
            for (int i = 0; i < monNbLexies && !connu; ++i) connu = mesLexies[i] == numero;
            if (!connu) {
                // Only distinct lexemes take a place, so the seventeenth different one makes the
                // summary opaque; dropping it instead would refuse searches that have a match.
                if (monNbLexies == kNbLexies) {
                    estOpaque = true;
                    return;
                }
                mesLexies[monNbLexies++] = numero;
                mesLexiesFiltre |= uint64_t{1} << BitLexie(numero);
            }
        }
        int32_t longueur = 0;
        const char* ecrit = DonneTexteMot(mot, &longueur);
        if (ecrit != nullptr && longueur >= 0)
            mesFormes |= uint64_t{1} << CleForme(ecrit, static_cast<std::size_t>(longueur));
    }
}

bool ApercuLectures::PeutPasserApresEtablissement(const Declencheur& declencheur)
{
    Etablit();
    return PeutPasserEtabli(declencheur);
}

bool ApercuLectures::UneLexieParmiHorsLigne(const Declencheur& declencheur) const
{
    return UneLexieParmi(declencheur);
}

bool ApercuLectures::PeutPasserUnDeApresEtablissement(const DeclencheursReunis& reunis)
{
    Etablit();
    return PeutPasserUnDeEtabli(reunis);
}

bool ApercuLectures::UneLexieReunieHorsLigne(const DeclencheursReunis& reunis) const
{
    // UneLexieParmi over the lexemes of all the triggers.
    return UneLexieDe(reunis.lexies, reunis.nbLexies);
}

bool ApercuLectures::TientLexie(int32_t numero) const
{
    // Two numbers can share one of the 64 filter bits, so this exact search settles what the
    // filter lets through.
    for (int i = 0; i < monNbLexies; ++i)
        if (mesLexies[i] == numero) return true;
    return false;
}
