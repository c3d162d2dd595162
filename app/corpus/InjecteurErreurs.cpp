#include "app/corpus/InjecteurErreurs.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "app/verifie/ProgrammeVerifie.h"
#include "app/verifie/TexteSource.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"

namespace {

// Reading categories.
constexpr int kNom = 45;
constexpr int kNomPluriel = 46;
constexpr int kAdjectif = 51;
constexpr int kAdjectifBis = 52;
constexpr int kDeterminant = 53;
constexpr int kAuxiliaire = 206;
constexpr int kParticipePasse = 205;
constexpr int kParticipeAdjectif = 208;

// Verb moods, persons and numbers of a reading.
constexpr int kIndicatif = 1;
constexpr int kSubjonctif = 2;
constexpr int kConditionnel = 4;
constexpr int kInfinitif = 16;
constexpr int kParticipe = 64;
constexpr int kPersonne3 = 4;

// Form codes of a verb.
constexpr int kCodeInfinitif = 42;
constexpr int kCodeParticipeMS = 44;

bool EstNominal(int categorie)
{
    return categorie == kNom || categorie == kNomPluriel;
}
bool EstAdjectif(int categorie)
{
    return categorie == kAdjectif || categorie == kAdjectifBis;
}
bool EstPreposition(int categorie)
{
    return (categorie >= 4 && categorie <= 9) || categorie == 43;
}

// The text in lower case (Mac Roman).
std::string Minuscules(const std::string& texte)
{
    std::string r = texte;
    for (char& c : r) c = DonneMinusculeEtCasse(c);
    return r;
}

bool CommenceParMajuscule(const std::string& texte)
{
    return !texte.empty() && DonneMinusculeEtCasse(texte[0]) != texte[0];
}

// The first letter of a UTF-8 text in capital (the letters a French word
// begins with).
std::string AvecMajuscule(const std::string& utf8)
{
    static const std::map<std::string, std::string> accentuees = {
        {"à", "À"}, {"â", "Â"}, {"é", "É"}, {"è", "È"}, {"ê", "Ê"}, {"î", "Î"}, {"ô", "Ô"}, {"ç", "Ç"}, {"œ", "Œ"}};
    if (utf8.empty()) return utf8;
    if (utf8[0] >= 'a' && utf8[0] <= 'z') return static_cast<char>(utf8[0] - 'a' + 'A') + utf8.substr(1);
    for (const auto& [min, maj] : accentuees)
        if (utf8.compare(0, min.size(), min) == 0) return maj + utf8.substr(min.size());
    return utf8;
}

std::string EnUTF8(const std::string& moteur)
{
    return TexteMoteurEnUTF8(moteur.data(), moteur.size());
}

// The first of the forms joined with "/".
std::string PremiereForme(const char* formes)
{
    const char* fin = std::strchr(formes, '/');
    return fin != nullptr ? std::string(formes, static_cast<std::size_t>(fin - formes)) : std::string(formes);
}

std::string Lemme(Mot* m)
{
    char tampon[Mot::kTailleTamponTexte];
    tampon[0] = 0;
    m->DonneFormeCanonique(0, tampon);
    return tampon;
}

std::string FormeNominale(Mot* m, int genre, int nombre)
{
    char tampon[Mot::kTailleTamponTexte];
    tampon[0] = 0;
    m->DonneFormeFlechieNominale(0, static_cast<std::uint16_t>(genre), static_cast<std::uint16_t>(nombre), 0, 0x800,
                                 tampon);
    return PremiereForme(tampon);
}

std::string FormeVerbale(Mot* m, int code)
{
    char tampon[Mot::kTailleTamponTexte];
    tampon[0] = 0;
    std::int32_t n = 0;
    m->DonneFormeConjuguee(tampon, &n, 0, 0, 0, 0, 0, code, 0);
    return PremiereForme(std::string(tampon, static_cast<std::size_t>(std::max(n, 0))).c_str());
}

// The form of a gender and number of an adjective or past participle
// reading.
std::string FormeAccordee(Mot* m, int genre, int nombre)
{
    if ((m->DonneModes() & kParticipe) != 0) return FormeVerbale(m, kCodeParticipeMS + (genre - 1) + 2 * (nombre - 1));
    return FormeNominale(m, genre, nombre);
}

// One value of a mask of 1 and 2 (gender or number), 0 when open.
int Valeur(int masque)
{
    return masque == 1 || masque == 2 ? masque : 0;
}

// The row of the finite tenses of a reading's first mood and tense (6 x row
// + person is the form code), -1 for another form.
int RangTemps(Mot* m)
{
    const int modes = m->DonneModes();
    const int temps = m->DonneTemps();
    if ((modes & kIndicatif) != 0) {
        if ((temps & 1) != 0) return 0;
        if ((temps & 2) != 0) return 1;
        if ((temps & 4) != 0) return 2;
        if ((temps & 8) != 0) return 3;
    }
    if ((modes & kSubjonctif) != 0) {
        if ((temps & 1) != 0) return 4;
        if ((temps & 2) != 0) return 5;
    }
    if ((modes & kConditionnel) != 0) return 6;
    return -1;
}

// The person index (0-5) a subject pronoun gives its verb, -1 for another
// word.
// The lexical traits that the lexicon compiler gives the words requiring
// a mood of the clause they introduce (modes-introducteurs.txt): the
// subjunctive after the word and «que», the «si» of condition.
constexpr std::uint16_t kTraitSubjonctifApres = 2339;
constexpr std::uint16_t kTraitSiDeCondition = 2337;

int PersonneDuPronom(const std::string& minuscules)
{
    static const std::map<std::string, int> pronoms = {{"je", 0},   {"tu", 1},   {"il", 2},  {"elle", 2}, {"on", 2},
                                                       {"nous", 3}, {"vous", 4}, {"ils", 5}, {"elles", 5}};
    const auto it = pronoms.find(minuscules);
    return it != pronoms.end() ? it->second : -1;
}

}  // namespace

struct InjecteurErreurs::Phrase {
    std::string utf8;
    TexteSource source;
    std::vector<std::size_t> octetsDesCaracteres;  // each character's first byte in utf8
    std::unique_ptr<CellulePhrase> cellule;
    struct Jeton {
        std::int64_t debut = 0;  // characters of the sentence
        std::int64_t fin = 0;
        std::string texte;           // the engine's text
        std::string minuscules;      // the same in lower case
        std::vector<Mot*> lectures;  // the exact readings of this token alone, as written
        bool AEnCategorie(bool (*test)(int)) const
        {
            return std::any_of(lectures.begin(), lectures.end(), [&](Mot* m) { return test(m->DonneCategorie()); });
        }
        // A determiner reading.
        Mot* Determinant() const
        {
            for (Mot* m : lectures)
                if (m->DonneCategorie() == kDeterminant) return m;
            return nullptr;
        }
        // A noun reading of a known number whose form is the text's.
        Mot* Nom() const
        {
            for (Mot* m : lectures) {
                const int nombre = Valeur(m->DonneNombre());
                if (EstNominal(m->DonneCategorie()) && nombre != 0 &&
                    Minuscules(FormeNominale(m, Valeur(m->DonneGenre()) != 0 ? m->DonneGenre() : 1, nombre)) ==
                        minuscules)
                    return m;
            }
            return nullptr;
        }
        // A past participle reading whose form is the text's.
        Mot* Participe() const
        {
            for (Mot* m : lectures) {
                const int genre = Valeur(m->DonneGenre());
                const int nombre = Valeur(m->DonneNombre());
                if ((m->DonneCategorie() == kParticipePasse || m->DonneCategorie() == kParticipeAdjectif) &&
                    (m->DonneModes() & kParticipe) != 0 && genre != 0 && nombre != 0 &&
                    Minuscules(FormeAccordee(m, genre, nombre)) == minuscules)
                    return m;
            }
            return nullptr;
        }
        // An adjective reading, or a past participle one, whose form is the
        // text's.
        Mot* Adjectif() const
        {
            for (Mot* m : lectures) {
                const int nombre = Valeur(m->DonneNombre());
                if (EstAdjectif(m->DonneCategorie()) && nombre != 0 &&
                    Minuscules(FormeNominale(m, Valeur(m->DonneGenre()) != 0 ? m->DonneGenre() : 1, nombre)) ==
                        minuscules)
                    return m;
            }
            return Participe();
        }
        // A retained finite verb reading of the third person.
        bool VerbeFini() const
        {
            return std::any_of(lectures.begin(), lectures.end(), [](Mot* m) {
                return m->EstRetenu() && m->EstVerbe() && RangTemps(m) >= 0 && (m->DonnePersonnes() & kPersonne3) != 0;
            });
        }
    };
    std::vector<Jeton> jetons;

    // The sentence with characters [debut, fin) replaced.
    std::string Remplace(std::int64_t debut, std::int64_t fin, const std::string& texte) const
    {
        const std::size_t a = octetsDesCaracteres[static_cast<std::size_t>(debut)];
        const std::size_t b = octetsDesCaracteres[static_cast<std::size_t>(fin)];
        return utf8.substr(0, a) + texte + utf8.substr(b);
    }
    std::string Extrait(std::int64_t debut, std::int64_t fin) const
    {
        const std::size_t a = octetsDesCaracteres[static_cast<std::size_t>(debut)];
        const std::size_t b = octetsDesCaracteres[static_cast<std::size_t>(fin)];
        return utf8.substr(a, b - a);
    }
};

namespace {

std::int64_t NombreDeCaracteres(const std::string& utf8)
{
    std::int64_t n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

const std::vector<std::string>& InjecteurErreurs::Familles()
{
    static const std::vector<std::string> familles = {"accord-nom-adjectif",
                                                      "accord-determinant-nom",
                                                      "accord-sujet-verbe",
                                                      "participe-infinitif",
                                                      "accord-participe-etre",
                                                      "homophones",
                                                      "mot-double",
                                                      "contraction",
                                                      "forme-inexistante",
                                                      "mode"};
    return familles;
}

InjecteurErreurs::InjecteurErreurs() : monAnalex(std::make_unique<Analex>())
{
    if (!monAnalex->Initialise()) throw std::runtime_error("analyseur lexical non prêt");
}

InjecteurErreurs::~InjecteurErreurs()
{
    monAnalex->TerminePhrase();
}

bool InjecteurErreurs::EstMotDuLexique(const std::string& mot)
{
    if (mot.empty()) return false;
    TexteSource source;
    if (source.LisOctets(mot) != TexteSource::Resultat::Ok) return false;
    const std::string minuscules = Minuscules(source.Texte());
    monAnalex->TerminePhrase();
    CellulePhrase cellule(source.Texte().data(), static_cast<std::int32_t>(source.Texte().size()), 0, nullptr, 0, 0,
                          false, nullptr);
    Liste marques;
    cellule.DecoupeEnJetons(&marques);
    bool trouve = false;
    if (cellule.monNbJetons == 1 && monAnalex->AnalysePhrase(&cellule) == 0) {
        Liste* l = monAnalex->DonneMotsParDebut(0);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr && !trouve; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            trouve = m->DonneLexieLecture() != nullptr && m->DonneEcart() == 0 && m->DonneNombreJetons() == 1 &&
                     m->DonneForme() != nullptr && Minuscules(m->DonneForme()) == minuscules;
        }
    }
    monAnalex->TerminePhrase();
    return trouve;
}

bool InjecteurErreurs::Lis(Phrase& p, const std::string& phrase)
{
    p.utf8 = phrase;
    if (p.source.LisOctets(phrase) != TexteSource::Resultat::Ok || p.source.Texte().empty() ||
        p.source.NombreControles() > 0)
        return false;
    for (std::size_t i = 0; i < phrase.size(); ++i)
        if ((static_cast<unsigned char>(phrase[i]) & 0xC0) != 0x80) p.octetsDesCaracteres.push_back(i);
    p.octetsDesCaracteres.push_back(phrase.size());
    const std::string& t = p.source.Texte();
    monAnalex->TerminePhrase();
    p.cellule = std::make_unique<CellulePhrase>(t.data(), static_cast<std::int32_t>(t.size()), 0, nullptr, 0, 0, false,
                                                nullptr);
    Liste marques;
    p.cellule->DecoupeEnJetons(&marques);
    if (p.cellule->monNbJetons <= 0 || p.cellule->maLongueur != static_cast<std::int32_t>(t.size()) ||
        std::memcmp(p.cellule->monTexte, t.data(), t.size()) != 0 || monAnalex->AnalysePhrase(p.cellule.get()) != 0)
        return false;
    for (int i = 0; i < p.cellule->monNbJetons; ++i) {
        const JetonPhrase& j = p.cellule->mesJetons[i];
        Phrase::Jeton jeton;
        jeton.debut = p.source.CaractereDeOctet(static_cast<std::size_t>(j.debut));
        jeton.fin = p.source.CaractereDeOctet(static_cast<std::size_t>(j.debut + j.longueur));
        jeton.texte.assign(t.data() + j.debut, static_cast<std::size_t>(j.longueur));
        jeton.minuscules = Minuscules(jeton.texte);
        Liste* l = monAnalex->DonneMotsParDebut(i);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            // The readings of the word as written: not those of another
            // word that a confusion check adds (« à » over « a »).
            if (m->DonneNombreJetons() == 1 && m->DonneEcart() == 0 && m->DonneLexieLecture() != nullptr &&
                m->DonneForme() != nullptr && Minuscules(m->DonneForme()) == jeton.minuscules)
                jeton.lectures.push_back(m);
        }
        p.jetons.push_back(std::move(jeton));
    }
    return true;
}

void InjecteurErreurs::ApprendsDeterminants(const std::string& phrase)
{
    Phrase p;
    if (Lis(p, phrase))
        for (const Phrase::Jeton& j : p.jetons)
            for (Mot* m : j.lectures) {
                if (m->DonneCategorie() != kDeterminant || !std::all_of(j.texte.begin(), j.texte.end(), EstCarDeMot))
                    continue;
                const std::string lemme = Lemme(m);
                for (int genre = 1; genre <= 2; ++genre)
                    for (int nombre = 1; nombre <= 2; ++nombre)
                        if ((m->DonneGenre() & genre) != 0 && (m->DonneNombre() & nombre) != 0)
                            ++mesDeterminants[lemme + '\t' + static_cast<char>('0' + genre) +
                                              static_cast<char>('0' + nombre)][j.minuscules];
            }
    monAnalex->TerminePhrase();
}

std::string InjecteurErreurs::FormeDeterminant(const std::string& lemme, int genre, int nombre) const
{
    const auto it =
        mesDeterminants.find(lemme + '\t' + static_cast<char>('0' + genre) + static_cast<char>('0' + nombre));
    if (it == mesDeterminants.end()) return "";
    // The form read most often, the first in order among equals.
    std::string forme;
    int compte = 0;
    for (const auto& [f, n] : it->second)
        if (n > compte) {
            forme = f;
            compte = n;
        }
    return forme;
}

std::vector<ErreurInjectee> InjecteurErreurs::Candidats(const std::string& phrase, std::int32_t numero)
{
    std::vector<ErreurInjectee> candidats;
    Phrase p;
    if (!Lis(p, phrase)) {
        monAnalex->TerminePhrase();
        return candidats;
    }

    // The errors, their forms checked against the lexicon once the analysis
    // of the sentence is over (the check analyses the word alone).
    struct Projet {
        const char* famille;
        std::int64_t debut;  // the span replaced, in characters of the sentence
        std::int64_t fin;
        std::string remplacement;         // UTF-8
        std::int64_t debutErreur;         // the error's span, in the same characters
        std::int64_t finErreur;           // (before the replacement)
        std::vector<std::string> formes;  // the injected forms to look up (UTF-8)
        // The forms must be absent from the lexicon (a form no verb has),
        // not words of it.
        bool absentes = false;
    };
    std::vector<Projet> projets;
    const auto remplaceJeton = [&](const char* famille, std::size_t i, const std::string& formeMoteur,
                                   std::size_t premierErreur, std::size_t dernierErreur) {
        const Phrase::Jeton& j = p.jetons[i];
        if (formeMoteur.empty() || Minuscules(formeMoteur) == j.minuscules) return;
        std::string forme = EnUTF8(formeMoteur);
        if (CommenceParMajuscule(j.texte)) forme = AvecMajuscule(forme);
        projets.push_back({famille,
                           j.debut,
                           j.fin,
                           forme,
                           p.jetons[premierErreur].debut,
                           p.jetons[dernierErreur].fin,
                           {EnUTF8(formeMoteur)}});
    };
    const std::size_t n = p.jetons.size();
    // A word stands free when no other word is glued to it (elisions,
    // hyphens, apostrophes): a blank or a punctuation mark on each side.
    const auto colle = [&](std::size_t i) {
        if (i + 1 >= n || p.jetons[i].fin != p.jetons[i + 1].debut) return false;
        const std::string& apres = p.jetons[i + 1].texte;
        const std::string& avant = p.jetons[i].texte;
        return !(std::strchr(".,;:!?)]\xC8\xC9\xD3", apres[0]) != nullptr ||
                 std::strchr("([\xC7\xD2", avant.back()) != nullptr);
    };
    const auto estMot = [&](std::size_t i) {
        const std::string& x = p.jetons[i].texte;
        return !x.empty() &&
               std::all_of(x.begin(), x.end(), [](char c) { return EstCarDeMot(c) && (c < '0' || c > '9'); });
    };
    const auto libre = [&](std::size_t i) { return estMot(i) && !colle(i) && (i == 0 || !colle(i - 1)); };

    for (std::size_t i = 0; i < n; ++i) {
        const Phrase::Jeton& j = p.jetons[i];
        // «qu’elle» and «qu’elles», the elided «qu’» glued to the pronoun,
        // written as the one word «quelle(s)», which the homophone table
        // reads both ways; the pair stands free of the words beside.
        // The text's tokens are «qu», the apostrophe and the pronoun.
        if (j.minuscules == "qu" && i + 2 < n && p.jetons[i + 1].debut == j.fin &&
            (p.jetons[i + 1].minuscules == "'" || p.jetons[i + 1].minuscules == "\xD5") &&
            p.jetons[i + 2].debut == p.jetons[i + 1].fin &&
            (p.jetons[i + 2].minuscules == "elle" || p.jetons[i + 2].minuscules == "elles") &&
            (i == 0 || !colle(i - 1)) && !colle(i + 2)) {
            const std::string mot = "qu" + EnUTF8(p.jetons[i + 2].minuscules);
            projets.push_back({"homophones",
                               j.debut,
                               p.jetons[i + 2].fin,
                               CommenceParMajuscule(j.texte) ? AvecMajuscule(mot) : mot,
                               j.debut,
                               p.jetons[i + 2].fin,
                               {mot}});
        }
        if (!libre(i)) continue;
        const Phrase::Jeton* s = i + 1 < n && libre(i + 1) ? &p.jetons[i + 1] : nullptr;
        const Phrase::Jeton* avant = i > 0 && libre(i - 1) ? &p.jetons[i - 1] : nullptr;
        Mot* detAvant = avant != nullptr ? avant->Determinant() : nullptr;

        // The adjective (or past participle) after a noun after its
        // determiner: the other number, or the other gender.
        if (s != nullptr && detAvant != nullptr && s->Determinant() == nullptr && !s->VerbeFini() &&
            !s->AEnCategorie(EstPreposition)) {
            Mot* nom = j.Nom();
            Mot* adj = s->Adjectif();
            if (nom != nullptr && adj != nullptr) {
                const int nombre = Valeur(adj->DonneNombre());
                const int genre = Valeur(adj->DonneGenre());
                if (nombre != 0 && Valeur(nom->DonneNombre()) == nombre &&
                    Valeur(detAvant->DonneNombre() & 3) != 3 - nombre) {
                    remplaceJeton("accord-nom-adjectif", i + 1, FormeAccordee(adj, genre != 0 ? genre : 1, 3 - nombre),
                                  i + 1, i + 1);
                    if (genre != 0 && Valeur(nom->DonneGenre()) == genre)
                        remplaceJeton("accord-nom-adjectif", i + 1, FormeAccordee(adj, 3 - genre, nombre), i + 1,
                                      i + 1);
                }
            }
        }

        // The determiner before its noun: its form of the other number, or
        // of the other gender in the singular (not before a vowel, where the
        // article elides), as the lexicon reads them in the corpus.
        if (s != nullptr && j.Determinant() != nullptr && s->Nom() != nullptr && !s->VerbeFini()) {
            Mot* det = j.Determinant();
            Mot* nom = s->Nom();
            const int nombre = Valeur(nom->DonneNombre());
            const int genre = Valeur(nom->DonneGenre());
            const bool voyelle =
                !s->minuscules.empty() && (EstVoyelleSimple(s->minuscules[0]) || s->minuscules[0] == 'h');
            if (nombre != 0 && genre != 0 && (det->DonneNombre() & nombre) != 0 && !voyelle) {
                const std::string lemme = Lemme(det);
                remplaceJeton("accord-determinant-nom", i, FormeDeterminant(lemme, genre, 3 - nombre), i, i + 1);
                if (nombre == 1 && Valeur(det->DonneGenre()) == genre)
                    remplaceJeton("accord-determinant-nom", i, FormeDeterminant(lemme, 3 - genre, 1), i, i + 1);
            }
        }

        // The finite verb right after its subject pronoun, or after a noun
        // after its determiner: the form of another person.
        if (s != nullptr) {
            int personne = PersonneDuPronom(j.minuscules);
            // After a noun, a word that reads only as a verb (not «entre»,
            // «complète»).
            const bool verbeSeul = !s->AEnCategorie(EstNominal) && !s->AEnCategorie(EstAdjectif) &&
                                   !s->AEnCategorie(EstPreposition) && s->Determinant() == nullptr;
            if (personne < 0 && detAvant != nullptr && j.Nom() != nullptr && verbeSeul) {
                const int nombre = Valeur(j.Nom()->DonneNombre());
                if (nombre != 0 && (detAvant->DonneNombre() & nombre) != 0) personne = nombre == 1 ? 2 : 5;
            }
            Mot* verbe = nullptr;
            if (personne >= 0)
                for (Mot* m : s->lectures) {
                    if (!m->EstVerbe() || RangTemps(m) < 0) continue;
                    const int rang = RangTemps(m);
                    if (Minuscules(FormeVerbale(m, rang * 6 + personne)) == s->minuscules) verbe = m;
                }
            if (verbe != nullptr) {
                const int rang = RangTemps(verbe);
                const int autre = personne == 2 ? 5 : 2;
                const std::string faux = FormeVerbale(verbe, rang * 6 + autre);
                remplaceJeton("accord-sujet-verbe", i + 1, faux, i + 1, i + 1);
            }
        }

        // A past participle in -é after «avoir» written as the infinitive;
        // an infinitive in -er after a preposition written as the participle.
        if (s != nullptr) {
            const bool avoir = std::any_of(j.lectures.begin(), j.lectures.end(), [](Mot* m) {
                return (m->EstVerbe() || m->DonneCategorie() == kAuxiliaire) && RangTemps(m) >= 0 &&
                       Lemme(m) == "avoir";
            });
            // A preposition, or a verb that takes a bare infinitive.
            const bool preposition =
                j.AEnCategorie(EstPreposition) || std::any_of(j.lectures.begin(), j.lectures.end(), [](Mot* m) {
                    static const std::set<std::string> modaux = {"pouvoir", "devoir", "vouloir", "falloir", "savoir"};
                    return m->EstVerbe() && RangTemps(m) >= 0 && modaux.count(Lemme(m)) != 0;
                });
            for (Mot* m : s->lectures) {
                const std::string lemme = Lemme(m);
                if (lemme.size() < 3 || lemme.compare(lemme.size() - 2, 2, "er") != 0 || lemme == "aller") continue;
                if (avoir && (m->DonneModes() & kParticipe) != 0 &&
                    Minuscules(FormeVerbale(m, kCodeParticipeMS)) == s->minuscules) {
                    remplaceJeton("participe-infinitif", i + 1, FormeVerbale(m, kCodeInfinitif), i + 1, i + 1);
                    break;
                }
                if (preposition && m->EstVerbe() && (m->DonneModes() & kInfinitif) != 0 && lemme == s->minuscules) {
                    remplaceJeton("participe-infinitif", i + 1, FormeVerbale(m, kCodeParticipeMS), i + 1, i + 1);
                    break;
                }
            }
        }

        // A present form of a verb outside the first group, at the second or
        // third person plural, regularised on the stem of its first person
        // plural («faites» → «faisez», «prennent» → «prenent»): a form no
        // verb has, which the lexicon must not hold.
        for (Mot* m : j.lectures) {
            if (!m->EstVerbe() || RangTemps(m) != 0 || (m->DonneNombre() & 2) == 0) continue;
            const std::string lemme = Lemme(m);
            if (lemme.size() < 3 || lemme.compare(lemme.size() - 2, 2, "er") == 0) continue;
            const int personne = (m->DonnePersonnes() & 2) != 0 ? 4 : (m->DonnePersonnes() & kPersonne3) != 0 ? 5 : -1;
            if (personne < 0 || Minuscules(FormeVerbale(m, personne)) != j.minuscules) continue;
            const std::string nous = Minuscules(FormeVerbale(m, 3));
            if (nous.size() < 5 || nous.compare(nous.size() - 3, 3, "ons") != 0) continue;
            const std::string faux = nous.substr(0, nous.size() - 3) + (personne == 4 ? "ez" : "ent");
            if (faux == j.minuscules) continue;
            const std::size_t avant = projets.size();
            remplaceJeton("forme-inexistante", i, faux, i, i);
            if (projets.size() > avant) projets.back().absentes = true;
            break;
        }

        // The mood of a clause: the subjunctive present after a word that
        // requires it and «que» («il faut que vous veniez», «pour qu’il
        // soit installé»), written in the indicative present («venez»,
        // «est»); after the «si» of condition at a clause's start, the
        // imperfect or the present of the indicative («si j’étais», «si
        // vous voulez») written in the conditional present («serais»,
        // «voudriez»). The verb, auxiliaries included, after its subject
        // pronoun (object pronouns and «ne» may stand between: «qu’il ne
        // soit», «que vous le fassiez») or its determiner and noun; «que» or
        // «qu’» before, and the introducer right before it or before a
        // negative adverb («il ne faut pas que»); a form that is the same in
        // both moods («qu’il chante») gives nothing.
        if (i >= 2 && estMot(i) && !colle(i)) {
            static const std::set<std::string> clitiques = {"ne",  "n",    "me", "m",  "te",   "t",
                                                            "se",  "s",    "le", "la", "les",  "l",
                                                            "lui", "leur", "en", "y",  "nous", "vous"};
            const auto apostrophe = [&](std::size_t x) {
                return p.jetons[x].texte == "'" || p.jetons[x].texte == "\xD5";
            };
            // The subject pronoun, past object pronouns and «ne», at most
            // four words back.
            std::size_t k = i - 1;
            int personne = PersonneDuPronom(p.jetons[k].minuscules);
            for (int pas = 0; personne < 0 && pas < 4 && k >= 2; ++pas) {
                if (apostrophe(k)) --k;
                if (clitiques.count(p.jetons[k].minuscules) == 0) break;
                --k;
                personne = PersonneDuPronom(p.jetons[k].minuscules);
            }
            if (k == 0) personne = -1;  // no room for «que» or «si»
            std::size_t debutSujet = personne >= 0 ? k : i - 1;
            // Or a subject of a determiner and a noun of one number.
            if (personne < 0 && i >= 3 && libre(i - 1) && p.jetons[i - 1].Nom() != nullptr &&
                p.jetons[i - 2].Determinant() != nullptr) {
                const int nombre = Valeur(p.jetons[i - 1].Nom()->DonneNombre());
                if (nombre != 0 && (p.jetons[i - 2].Determinant()->DonneNombre() & nombre) != 0) {
                    personne = nombre == 1 ? 2 : 5;
                    debutSujet = i - 2;
                }
            }
            // «que», or «qu» and its apostrophe, or «si», «s» and its
            // apostrophe, ending where the subject starts.
            k = debutSujet - 1;
            const bool elision = apostrophe(k);
            if (elision && k > 0) --k;
            const std::string& mot = p.jetons[k].minuscules;
            const bool que = elision ? mot == "qu" : mot == "que";
            const bool si = elision ? mot == "s" : mot == "si";
            const auto introduit = [&](std::size_t x) {
                return std::any_of(p.jetons[x].lectures.begin(), p.jetons[x].lectures.end(),
                                   [](Mot* m) { return m->ATrait(kTraitSubjonctifApres); });
            };
            static const std::set<std::string> negations = {"pas", "plus", "jamais"};
            const bool subjonctif =
                que && k > 0 &&
                (introduit(k - 1) || (k > 1 && negations.count(p.jetons[k - 1].minuscules) != 0 && introduit(k - 2)));
            // The «si» of condition opens a clause: at the sentence's start,
            // after a punctuation mark or «et», «ou», «mais», «puis» («je me
            // demande s’il viendrait» is an indirect question).
            static const std::set<std::string> coordinations = {"et", "ou", "mais", "puis"};
            const bool ouvre = k == 0 || !estMot(k - 1) || coordinations.count(p.jetons[k - 1].minuscules) != 0;
            const bool condition = si && ouvre &&
                                   std::any_of(p.jetons[k].lectures.begin(), p.jetons[k].lectures.end(),
                                               [](Mot* m) { return m->ATrait(kTraitSiDeCondition); });
            // The tenses written right (the subjunctive present; the
            // imperfect or the present after «si») and the wrong one (the
            // indicative present; the conditional present).
            const std::vector<int> ecrits = subjonctif ? std::vector<int>{4} : std::vector<int>{1, 0};
            const int faux = subjonctif ? 0 : 6;
            bool fait = !(personne >= 0 && (subjonctif || condition));
            for (Mot* m : j.lectures) {
                if (fait || (!m->EstVerbe() && m->DonneCategorie() != kAuxiliaire)) continue;
                for (const int ecrit : ecrits) {
                    if (Minuscules(FormeVerbale(m, ecrit * 6 + personne)) != j.minuscules) continue;
                    fait = true;
                    // A form that is the same in both moods says nothing
                    // (remplaceJeton leaves it).
                    remplaceJeton("mode", i, FormeVerbale(m, faux * 6 + personne), i, i);
                    break;
                }
            }
        }

        // The past participle after «être» in the third person: the plural
        // after a singular, the masculine singular after a plural.
        if (s != nullptr) {
            Mot* etre = nullptr;
            for (Mot* m : j.lectures)
                if ((m->EstVerbe() || m->DonneCategorie() == kAuxiliaire) && RangTemps(m) >= 0 &&
                    (m->DonnePersonnes() & kPersonne3) != 0 && Lemme(m) == "\x90tre")
                    etre = m;
            Mot* participe = s->Participe();
            if (etre != nullptr && participe != nullptr && Valeur(etre->DonneNombre()) != 0) {
                const int genre = Valeur(participe->DonneGenre());
                const int nombre = Valeur(participe->DonneNombre());
                if (genre != 0 && nombre == Valeur(etre->DonneNombre()))
                    remplaceJeton("accord-participe-etre", i + 1,
                                  nombre == 1 ? FormeAccordee(participe, genre, 2) : FormeAccordee(participe, 1, 1),
                                  i + 1, i + 1);
            }
        }

        // Homophones, as the text writes them (its capital kept).
        {
            static const std::map<std::string, std::string> homophones = {{"a", "\x88"},
                                                                          {"\x88", "a"},
                                                                          {"et", "est"},
                                                                          {"est", "et"},
                                                                          {"son", "sont"},
                                                                          {"sont", "son"},
                                                                          {"ou", "o\x9d"},
                                                                          {"o\x9d", "ou"},
                                                                          {"ce", "se"},
                                                                          {"se", "ce"},
                                                                          {"ces", "ses"},
                                                                          {"ses", "ces"},
                                                                          {"on", "ont"},
                                                                          {"ont", "on"},
                                                                          {"leur", "leurs"},
                                                                          {"leurs", "leur"},
                                                                          {"quel", "quelle"},
                                                                          {"quelle", "quel"},
                                                                          {"la", "l\x88"},
                                                                          {"l\x88", "la"},
                                                                          {"peu", "peut"},
                                                                          {"peut", "peu"},
                                                                          {"mes", "mais"},
                                                                          {"mais", "mes"},
                                                                          {"pr\x8fs", "pr\x90t"},
                                                                          {"pr\x90t", "pr\x8fs"},
                                                                          {"quand", "quant"},
                                                                          {"quant", "quand"},
                                                                          {"voir", "voire"},
                                                                          {"voire", "voir"},
                                                                          {"\x8d"
                                                                           "a",
                                                                           "sa"},
                                                                          {"sa",
                                                                           "\x8d"
                                                                           "a"}};
            if (const auto it = homophones.find(j.minuscules); it != homophones.end())
                remplaceJeton("homophones", i, it->second, i, i);
            // «quelle» or «quelles» written as the two words «qu’elle(s)»,
            // which the homophone table reads back (the other way round
            // before the free words: «qu’» is glued to «elle»).
            if ((j.minuscules == "quelle" || j.minuscules == "quelles") && !colle(i)) {
                std::string forme = "qu\xE2\x80\x99" + EnUTF8(j.minuscules.substr(2));
                if (CommenceParMajuscule(j.texte)) forme = AvecMajuscule(forme);
                projets.push_back(
                    {"homophones", j.debut, j.fin, forme, j.debut, j.fin, {EnUTF8(j.minuscules.substr(2))}});
            }
        }

        // A doubled word: a determiner, a preposition or a pronoun written
        // twice.
        if (s != nullptr &&
            (j.Determinant() != nullptr || j.AEnCategorie(EstPreposition) || PersonneDuPronom(j.minuscules) >= 0)) {
            const std::string mot = EnUTF8(j.texte);
            projets.push_back({"mot-double", j.debut, j.fin, mot + " " + EnUTF8(j.minuscules), j.debut, j.fin, {}});
        }

        // «de le» for «du», «à le» for «au», «à les» for «aux».
        if (s != nullptr) {
            static const std::map<std::string, std::pair<std::string, std::string>> contractions = {
                {"du", {"de", "le"}}, {"au", {"\x88", "le"}}, {"aux", {"\x88", "les"}}};
            if (const auto it = contractions.find(j.minuscules); it != contractions.end()) {
                std::string premier = EnUTF8(it->second.first);
                if (CommenceParMajuscule(j.texte)) premier = AvecMajuscule(premier);
                projets.push_back({"contraction",
                                   j.debut,
                                   j.fin,
                                   premier + " " + EnUTF8(it->second.second),
                                   j.debut,
                                   j.fin,
                                   {EnUTF8(it->second.first), EnUTF8(it->second.second)}});
            }
        }
    }
    monAnalex->TerminePhrase();

    std::set<std::string> vus;
    for (const Projet& projet : projets) {
        bool connues = true;
        for (const std::string& forme : projet.formes) {
            auto it = mesMotsConnus.find(forme);
            if (it == mesMotsConnus.end()) it = mesMotsConnus.emplace(forme, EstMotDuLexique(forme)).first;
            connues = connues && it->second != projet.absentes;
        }
        if (!connues) continue;
        ErreurInjectee e;
        e.famille = projet.famille;
        e.phrase = numero;
        e.texte = p.Remplace(projet.debut, projet.fin, projet.remplacement);
        if (!vus.insert(e.texte).second) continue;
        const std::int64_t ecart = NombreDeCaracteres(projet.remplacement) - (projet.fin - projet.debut);
        e.debut = projet.debutErreur;
        e.fin = projet.finErreur + ecart;
        e.correction = p.Extrait(projet.debutErreur, projet.finErreur);
        // The span of the erroneous sentence.
        std::vector<std::size_t> octets;
        for (std::size_t k = 0; k < e.texte.size(); ++k)
            if ((static_cast<unsigned char>(e.texte[k]) & 0xC0) != 0x80) octets.push_back(k);
        octets.push_back(e.texte.size());
        e.fautif = e.texte.substr(octets[static_cast<std::size_t>(e.debut)],
                                  octets[static_cast<std::size_t>(e.fin)] - octets[static_cast<std::size_t>(e.debut)]);
        candidats.push_back(std::move(e));
    }
    return candidats;
}

namespace {

// SplitMix64: the same sequence on every machine.
std::uint64_t Suivant(std::uint64_t& etat)
{
    std::uint64_t z = (etat += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

std::vector<ErreurInjectee> InjecteurErreurs::Tire(const std::vector<ErreurInjectee>& candidats, std::uint64_t graine,
                                                   int parFamille)
{
    const std::vector<std::string>& familles = Familles();
    std::vector<std::pair<std::size_t, std::size_t>> choisis;  // (family, candidate)
    for (std::size_t f = 0; f < familles.size(); ++f) {
        std::vector<std::size_t> indices;
        for (std::size_t k = 0; k < candidats.size(); ++k)
            if (candidats[k].famille == familles[f]) indices.push_back(k);
        std::uint64_t etat = graine * 1000003ULL + f;
        for (std::size_t k = indices.size(); k > 1; --k) std::swap(indices[k - 1], indices[Suivant(etat) % k]);
        // First one error a sentence, then more in the same order while the
        // family's share is not reached.
        std::set<std::int32_t> phrases;
        std::vector<bool> pris(indices.size(), false);
        int nombre = 0;
        for (int tour = 0; tour < 2; ++tour)
            for (std::size_t k = 0; k < indices.size() && nombre < parFamille; ++k) {
                if (pris[k] || (tour == 0 && !phrases.insert(candidats[indices[k]].phrase).second)) continue;
                pris[k] = true;
                choisis.emplace_back(f, indices[k]);
                ++nombre;
            }
    }
    std::sort(choisis.begin(), choisis.end(), [&](const auto& a, const auto& b) {
        const ErreurInjectee& x = candidats[a.second];
        const ErreurInjectee& y = candidats[b.second];
        if (x.phrase != y.phrase) return x.phrase < y.phrase;
        if (a.first != b.first) return a.first < b.first;
        return a.second < b.second;
    });
    std::vector<ErreurInjectee> r;
    r.reserve(choisis.size());
    for (const auto& c : choisis) r.push_back(candidats[c.second]);
    return r;
}
