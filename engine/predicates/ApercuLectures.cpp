#include "engine/predicates/ApercuLectures.h"

#include <typeinfo>

#include "base/containers/Liste.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/MotAnglais.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/TableLexiesConnues.h"

namespace {

// The summary in scope on this thread (each thread analyses its own
// sentences).
thread_local ApercuLectures* tApercuCourant = nullptr;

// The reading classes of the analyser, whose lexeme and category tests are
// the word's own.
bool EstLectureDuMoteur(const Mot& mot)
{
    const std::type_info& t = typeid(mot);
    return t == typeid(Mot) || t == typeid(Mot_Verbe) || t == typeid(Mot_AvecMorpho) || t == typeid(MotAnglais);
}

}  // namespace

ApercuLectures::ApercuLectures(const Analex& analex, int32_t position)
    : monAnalex(analex), maPosition(position), monPrecedent(tApercuCourant)
{
    tApercuCourant = this;
}

ApercuLectures::~ApercuLectures()
{
    tApercuCourant = monPrecedent;
}

bool ApercuLectures::EstAJour(const Liste* liste) const
{
    return estEtabli && liste == maListe &&
           (liste == nullptr || (liste->Debut == monDebut && liste->Fin == maFin && liste->Grandeur == maGrandeur));
}

void ApercuLectures::Etablit(const Liste* liste)
{
    estEtabli = true;
    maListe = liste;
    monDebut = liste != nullptr ? liste->Debut : nullptr;
    maFin = liste != nullptr ? liste->Fin : nullptr;
    maGrandeur = liste != nullptr ? liste->Grandeur : 0;
    estOpaque = false;
    monNbLexies = 0;
    mesCategories[0] = mesCategories[1] = mesCategories[2] = mesCategories[3] = 0;
    mesFormes = 0;
    if (liste == nullptr) return;
    for (const Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        const auto* mot = static_cast<const Mot*>(c->donnee);
        if (mot == nullptr) continue;
        if (!EstLectureDuMoteur(*mot)) {
            estOpaque = true;
            return;
        }
        const uint16_t categorie = mot->DonneCategorie();
        if (categorie < 256) mesCategories[categorie / 64] |= uint64_t{1} << (categorie % 64);
        if (const Lexie* lexie = mot->DonneLexieLecture()) {
            const int32_t numero = lexie->DonneNoLexie();
            bool connu = false;
            for (int i = 0; i < monNbLexies && !connu; ++i) connu = mesLexies[i] == numero;
            if (!connu) {
                if (monNbLexies == kNbLexies) {
                    estOpaque = true;
                    return;
                }
                mesLexies[monNbLexies++] = numero;
            }
        }
        int32_t longueur = 0;
        const char* ecrit = DonneTexteMot(mot, &longueur);
        if (ecrit != nullptr && longueur >= 0)
            mesFormes |= uint64_t{1} << CleForme(ecrit, static_cast<std::size_t>(longueur));
    }
}

bool ApercuLectures::PeutPasser(const Declencheur& declencheur)
{
    if (declencheur.libre) return true;
    const Liste* liste = monAnalex.DonneMotsParDebut(maPosition);
    if (!EstAJour(liste)) Etablit(liste);
    if (estOpaque) return true;
    if ((declencheur.formes & mesFormes) != 0) return true;
    for (int i = 0; i < 4; ++i)
        if ((declencheur.categories[i] & mesCategories[i]) != 0) return true;
    if (declencheur.nbLexies == 0) return false;
    const int32_t* connues = DonneTableLexiesConnues();
    // Without the table the word's own test decides.
    if (connues == nullptr) return true;
    for (int j = 0; j < declencheur.nbLexies && j < static_cast<int>(kNbLexiesDeclencheur); ++j) {
        const uint16_t code = declencheur.lexies[j];
        if (code >= kNbLexiesConnues) continue;
        for (int i = 0; i < monNbLexies; ++i)
            if (mesLexies[i] == connues[code]) return true;
    }
    return false;
}

bool PositionPeutPasser(const Analex& analex, int32_t position, const Declencheur& declencheur)
{
    ApercuLectures* apercu = tApercuCourant;
    if (apercu == nullptr || declencheur.libre) return true;
    return !apercu->PourPosition(analex, position) || apercu->PeutPasser(declencheur);
}
