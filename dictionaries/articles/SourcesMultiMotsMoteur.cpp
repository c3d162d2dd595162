/*
 * Answers the multi-word search's questions about words by asking the language engine and the
 * dictionaries' data, and turns the replies into plain texts and lists. Simple questions go
 * straight to the reading, while definitions, synonyms and forms reuse the article converters and
 * a private InterfaceAnalex. Readings and copies made for a query live in the pool received at
 * construction, so they must not be used after it is gone. Readings passed in must not be null, as
 * they are used without a test.
 */
#include "dictionaries/articles/SourcesMultiMotsMoteur.h"

#include <cstring>
#include <string>

#include "base/containers/Tas.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "dictionaries/articles/XMLConvertisseurSynonymes.h"
#include "dictionaries/articles/XMLGenerateurSynonymes.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableMotsEternels.h"

namespace {

// Engine texts are MacRoman and may be null; a null becomes an empty text, so the label and form
// methods need no test of their own.
UniChaine MacRoman(const char* texte)
{
    return texte != nullptr ? UniChaine(texte, UniChaine::kCodageMacRoman) : UniChaine();
}

// The client code of the analyser's requests (its request pool).
constexpr int kClientRequetes = 3;

// Appends the collected words of one tree to sortie, and nothing for a null tree. The generator
// serves only as a model to collect from: RemplisModele has to fill it before
// CollecteSynonymesLocutions can read it. The words are moved out, since the local list is dropped
// right after.
void Collecte(const ArbreSyn* arbre, std::vector<UniChaine>& sortie)
{
    if (arbre == nullptr) return;
    XMLGenerateurSynonymes generateur;
    XMLConvertisseurSynonymes().RemplisModele(arbre, generateur);
    std::vector<SynonymeCollecte> mots;
    XMLGenerateurSynonymes::CollecteSynonymesLocutions(generateur, mots, true);
    for (SynonymeCollecte& m : mots) sortie.push_back(std::move(m.mot));
}

}  // namespace

// Uses the process's combinations and analogy data; the other constructor lets a caller supply its
// own.
SourcesMultiMotsMoteur::SourcesMultiMotsMoteur(Tas* tasRequete)
    : SourcesMultiMotsMoteur(tasRequete, combi2::DonneDonneesCombi(), DonneDonneesAnalogies())
{}

// The pool is lent, not owned: DonneMultiMots passes the address of a local one. It must outlive
// this object, as must the two data sources. The InterfaceAnalex is created here and belongs to
// the object.
SourcesMultiMotsMoteur::SourcesMultiMotsMoteur(Tas* tasRequete, const combi2::DonneesCombi* combinaisons,
                                               IndexAnalogies* analogies)
    : monTasRequete(tasRequete),
      monInterfaceAnalex(std::make_unique<InterfaceAnalex>()),
      mesCombinaisons(combinaisons),
      mesAnalogies(analogies)
{}

// Defined here because destroying the unique_ptr needs the complete InterfaceAnalex type, which is
// included above.
SourcesMultiMotsMoteur::~SourcesMultiMotsMoteur() = default;

Analex* SourcesMultiMotsMoteur::DonneAnalex()
{
    return monInterfaceAnalex->DonneAnalex();
}

std::int32_t SourcesMultiMotsMoteur::NoLexie(Mot* mot)
{
    return mot->DonneNoLexie();
}

std::int32_t SourcesMultiMotsMoteur::Debut(Mot* mot)
{
    return mot->DonneDebut();
}

// Guarantees at least one word: a start of 3 with an end of 3 gives 4, while an end of 5 is kept.
// Code that walks from Debut to Fin thus never meets an empty span.
std::int32_t SourcesMultiMotsMoteur::Fin(Mot* mot)
{
    // A reading ends after it starts (AnalyseMots: one past its last word).
    return std::max(mot->DonneFin(), mot->DonneDebut() + 1);
}

std::uint16_t SourcesMultiMotsMoteur::Categorie(Mot* mot)
{
    return mot->DonneCategorie();
}

bool SourcesMultiMotsMoteur::EstVerbe(Mot* mot)
{
    return mot->EstVerbe();
}

std::uint16_t SourcesMultiMotsMoteur::Modes(Mot* mot)
{
    return mot->DonneModes();
}

int SourcesMultiMotsMoteur::MarqueLecture(Mot* mot)
{
    return mot->DonneEcart();
}

bool SourcesMultiMotsMoteur::EstLectureConstruite(Mot* mot)
{
    const std::int32_t lexie = mot->DonneNoLexie();
    if (lexie <= 0) return true;
    // The unknown-word readings are copies of the fixed readings of the
    // unknown-word classes (adjective, adverb, noun, proper noun, verb).
    if (mesLexiesInconnues.empty())
        if (const TableMotsEternels* table = TableMotsEternels::Donne())
            for (int n = kPremierInconnu; n <= kDernierInconnu; ++n)
                if (const Mot* prototype = table->DonnePrototype(n))
                    mesLexiesInconnues.insert(prototype->DonneNoLexie());
    // Membership is by lexeme number, not by address, because a reading in a query is a copy and
    // not the prototype itself.
    return mesLexiesInconnues.count(lexie) != 0;
}

UniChaine SourcesMultiMotsMoteur::FormeLexie(Mot* mot)
{
    return MacRoman(mot->DonneFormeLexie());
}

UniChaine SourcesMultiMotsMoteur::FormeAffichee(Mot* mot, int option)
{
    // The canonical form may be written into this local buffer, so it is converted to a UniChaine
    // before the method returns. A missing or empty canonical form falls back on the form as
    // written.
    char tampon[Mot::kTailleTamponTexte];
    tampon[0] = '\0';
    const char* forme = mot->DonneFormeCanonique(static_cast<std::uint16_t>(option), tampon);
    if (forme == nullptr || *forme == '\0') forme = mot->DonneForme();
    return MacRoman(forme);
}

UniChaine SourcesMultiMotsMoteur::EtiquetteLongue(Mot* mot)
{
    return MacRoman(mot->DonneEtiquetteCategorieLongue(0, 0, 0));
}

UniChaine SourcesMultiMotsMoteur::EtiquetteCourte(Mot* mot)
{
    return MacRoman(mot->DonneEtiquetteCategorieCourte(0, 0, 0, 0));
}

// Missing combinations data counts as no combination instead of failing.
int SourcesMultiMotsMoteur::NbCombinaisons(Mot* mot)
{
    return mesCombinaisons != nullptr ? mesCombinaisons->DonneNbCombis(mot) : 0;
}

void SourcesMultiMotsMoteur::ChercheCombinaisons(const std::vector<combi2::MotRequeteCombi>& groupement,
                                                 std::vector<combi2::CooccurrenceMultiMots>& sortie,
                                                 std::set<std::int32_t>& memo)
{
    combi2::ChercheCombinaisons(mesCombinaisons, DonneAnalex(), monTasRequete, groupement, sortie, memo);
}

bool SourcesMultiMotsMoteur::Relations(std::int32_t noLexie, std::vector<RelationMot>& sortie)
{
    // Emptied first, so a false result also means an empty list and never shows the records of a
    // previous lexeme.
    sortie.clear();
    bdx::ListeEntreesAnalogie liste;
    if (!CompteAnalogies(mesAnalogies, noLexie, &liste, nullptr, nullptr)) return false;
    for (unsigned long i = 0; i < liste.DonneTaille(); ++i) sortie.push_back(liste[i]);
    // A successful lookup that yields no record is still reported as false.
    return !sortie.empty();
}

Mot* SourcesMultiMotsMoteur::LectureDeLexie(std::int32_t noLexie)
{
    Analex* analex = DonneAnalex();
    // Needs the analyser, a pool and a positive lexeme number; without one of them there is no
    // reading to rebuild.
    if (analex == nullptr || monTasRequete == nullptr || noLexie <= 0) return nullptr;
    int longueur = 0;
    const char* texte = analex->DonneDefinition(noLexie, &longueur);
    if (texte == nullptr || longueur <= 0) return nullptr;
    // The definition is copied into the request pool before the reading is built over it, so the
    // bytes handed to DonneMot last as long as the pool that receives the reading, independently
    // of the analyser's own storage.
    const char* copie = monTasRequete->CopieChaine(texte, static_cast<std::uint64_t>(longueur));
    Analex::ArgumentDonneMot argument;
    argument.noLexie = noLexie;
    argument.aNoLexie = true;
    return analex->DonneMot(copie, longueur, 1, &argument, kClientRequetes, monTasRequete);
}

// Adds to the lists in sortie without clearing them. The converter runs without the complete work,
// with annexes deferred and with no etymology or history source, since only definitions and
// locutions are taken from it.
void SourcesMultiMotsMoteur::Definitions(Mot* mot, ListesDefinitionsMot& sortie)
{
    if (DonneAnalex() == nullptr) return;
    XMLConvertisseurDefinitions convertisseur(monTasRequete, false, true);
    std::unique_ptr<XMLGenerateurDefinitions> article =
        convertisseur.ConvertisDefinitions(mot, FormeAffichee(mot, 0), monInterfaceAnalex.get(), nullptr, nullptr);
    if (!article) return;
    std::vector<ExtraitDefinition> definitions;
    article->DonneDefinitions(definitions);
    // The extracts are local, so their texts are moved; the locutions go through a const reference
    // below and are copied.
    for (ExtraitDefinition& d : definitions) sortie.definitions.push_back(std::move(d.textes));
    auto entrees = [](const std::vector<ExtraitLocution>& extraits, std::vector<ListesDefinitionsMot::Entree>& liste) {
        for (const ExtraitLocution& l : extraits) liste.push_back({l.titres, l.textes});
    };
    std::vector<ExtraitLocution> locutions;
    article->DonneLocutions(locutions);
    entrees(locutions, sortie.locutions);
    std::vector<ExtraitLocution> fautives;
    article->DonneLocutionsFautives(fautives);
    entrees(fautives, sortie.locutionsFautives);
}

void SourcesMultiMotsMoteur::Synonymes(Mot* mot, ListesSynonymesMot& sortie)
{
    Analex* analex = DonneAnalex();
    HacheDef* carnet = analex != nullptr ? analex->DonneHacheDef() : nullptr;
    if (carnet == nullptr || mot->DonneNoLexie() <= 0) return;
    ArbreSyn* synonymes = nullptr;
    ArbreSyn* antonymes = nullptr;
    int longueur = 0;
    // One decoding fills both trees. The reading's own details are passed as null or 0, so the
    // lexeme number alone selects the entry.
    carnet->DecodeDefinitions(mot->DonneNoLexie(), nullptr, 0, nullptr, longueur, nullptr, nullptr, &synonymes,
                              &antonymes);
    Collecte(synonymes, sortie.synonymes);
    Collecte(antonymes, sortie.antonymes);
}

void SourcesMultiMotsMoteur::Formes(Mot* mot, std::set<UniChaine>& sortie)
{
    // The written form is added even for a reading without a lexeme, which then has no other form
    // to offer. The set absorbs the repeat when DonneFormes gives the same one.
    if (mot->DonneForme() != nullptr) sortie.insert(MacRoman(mot->DonneForme()));
    if (mot->DonneNoLexie() <= 0) return;
    std::unique_ptr<InterfaceAnalexAbs::MotResultat> r(
        monInterfaceAnalex->CreeMotResultat(mot->DonneNoLexie(), mot->DonneCategorie(), nullptr, 4));
    if (r) monInterfaceAnalex->DonneFormes(*r, sortie);
}
