#pragma once
// The injector of the error corpus: from a correct French sentence, the
// sentences that each hold exactly one error a writer makes, built with the
// lexicon's own readings and inflection (the lexical stage reads the words
// in context; the readings' nominal inflection and conjugation give the
// wrong forms), so that every injected form is a word of the lexicon and
// only grammar can find it.
//
// Families (kFamilles): agreement of an adjective with the noun before it
// (number or gender), of a determiner with its noun, of a finite verb with
// the subject pronoun or noun before it; a past participle after «avoir»
// written as the infinitive and an infinitive after a preposition written as
// the participle; the agreement of a past participle after «être»;
// homophones (a/à, et/est, son/sont, ou/où, ce/se, ces/ses, on/ont,
// leur/leurs, quel/quelle, la/là, peu/peut, ça/sa, mes/mais, près/prêt,
// quand/quant, voir/voire: the pairs of the homophone table written as one
// word each); a doubled word; «de le» and «à le» for «du» and «au»; a
// present form of a verb outside the first group at the second or third
// person plural regularised on the stem of its first person plural
// («faisez», «prenent»), the one family whose injected form is no word of
// the lexicon; the mood of a clause: the indicative present written for
// the subjunctive present after a word that requires it and «que» («il
// faut que vous venez», «il ne faut pas qu’il est»), the conditional
// present for the imperfect or the present after the «si» of condition at
// a clause's start («si je serais», «si vous voudriez»).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Analex;

struct ErreurInjectee {
    std::string famille;
    std::int32_t phrase = 0;  // the source sentence's number
    std::string texte;        // the erroneous sentence (UTF-8)
    std::int64_t debut = 0;   // the error's span in characters of `texte`
    std::int64_t fin = 0;
    std::string fautif;      // the text of the span
    std::string correction;  // what the span reads in the correct sentence
};

class InjecteurErreurs {
public:
    static const std::vector<std::string>& Familles();

    // An analyser on the engine already started (DemarreMoteur); throws
    // std::runtime_error when it cannot be made ready.
    InjecteurErreurs();
    ~InjecteurErreurs();
    InjecteurErreurs(const InjecteurErreurs&) = delete;
    InjecteurErreurs& operator=(const InjecteurErreurs&) = delete;

    // Reads the determiners of a sentence (UTF-8): the forms the lexicon
    // gives each determiner's lemma in each gender and number, which the
    // determiner errors take. Every sentence of a corpus is read so before
    // its candidates are asked.
    void ApprendsDeterminants(const std::string& phrase);

    // Every error the injector can make in the sentence (UTF-8), each a
    // whole erroneous sentence; none for a sentence the engine's text cannot
    // hold.
    std::vector<ErreurInjectee> Candidats(const std::string& phrase, std::int32_t numero);

    // Whether the word (UTF-8) is a form of the lexicon: a reading of its
    // own, neither guessed nor corrected.
    bool EstMotDuLexique(const std::string& mot);

    // The corpus: per family, at most `parFamille` errors drawn with the seed
    // among the candidates of all sentences, each sentence once before any
    // twice; in sentence order, then family order. The same for the same
    // input on every machine.
    static std::vector<ErreurInjectee> Tire(const std::vector<ErreurInjectee>& candidats, std::uint64_t graine,
                                            int parFamille);

private:
    struct Phrase;
    // Cuts and reads the sentence into `p`; false when the engine cannot.
    bool Lis(Phrase& p, const std::string& phrase);
    // The form of a determiner's lemma in a gender and number ("" unknown).
    std::string FormeDeterminant(const std::string& lemme, int genre, int nombre) const;

    std::unique_ptr<Analex> monAnalex;
    // Per lemma, gender and number of a determiner, its forms and their
    // counts.
    std::map<std::string, std::map<std::string, int>> mesDeterminants;
    std::map<std::string, bool> mesMotsConnus;  // EstMotDuLexique's answers
};
