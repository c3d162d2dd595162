#pragma once
// The reading of the drawing program's selection from the program's
// replies. The selection is one of three kinds: a run of text (its story
// and its range there), text frames (their indexes; a selected group gives
// the frames it holds), or anything else, nothing included. Which questions
// are asked depends on the answers before them, so the reader asks them of
// a `Questions` and reads each reply as the program sends it: the agent's
// questions go to the program, the fuzzing harness answers from its bytes.
//
// A reply that does not read as asked gives its default: an empty class,
// no items, index 1, start and length 0. A start before the story's first
// character reads as that character, a negative length as none, and both
// stay within half the range of a position, so that a start plus a length
// always is one. A selection of more than kMaxCadres frames keeps its first
// kMaxCadres: a program's count never drives an endless reading.

#include <cstdint>
#include <string>
#include <vector>

#include "connectors/core/StAEDescriptor.h"
#include "connectors/publishing/ElementCadreIllustrator.h"

class LecteurSelectionIllustrator {
public:
    static constexpr std::uint8_t kRien = 0;
    static constexpr std::uint8_t kPlageTexte = 1;
    static constexpr std::uint8_t kCadres = 2;
    static constexpr std::size_t kMaxCadres = 4096;

    // What the reader asks; each answer is the reply's direct parameter as
    // the program sent it (an empty descriptor when there is none).
    class Questions {
    public:
        virtual ~Questions() = default;
        // A property of an object.
        virtual AEDesc Propriete(const AEDesc& objet, plat::OSType propriete) = 0;
        // The object's own value.
        virtual AEDesc Valeur(const AEDesc& objet) = 0;
        // The count of the object's elements of a class.
        virtual AEDesc Compte(const AEDesc& objet, plat::OSType classe) = 0;
    };

    // The questions asked of the program at an address (its events wait
    // the toolkit's time-out; an error gives an empty reply).
    class QuestionsHote : public Questions {
    public:
        explicit QuestionsHote(const AEDesc& adresse) : monAdresse(adresse) {}
        AEDesc Propriete(const AEDesc& objet, plat::OSType propriete) override;
        AEDesc Valeur(const AEDesc& objet) override;
        AEDesc Compte(const AEDesc& objet, plat::OSType classe) override;

    private:
        const AEDesc& monAdresse;
    };

    struct Selection {
        std::uint8_t sorte = kRien;
        // A run of text: its story's index, and its range in that story
        // (characters from 0).
        long article = 0;
        std::int32_t debut = 0;
        std::int32_t fin = 0;
        // Frames: their indexes, in the order of the selection.
        std::vector<ElementCadreIllustrator> cadres;
    };

    // Reads the selection whose specifier is `selection` (the document's
    // 'sele').
    static Selection Lis(const AEDesc& selection, Questions& hote);

    // The readings of one reply, with their defaults.
    static std::string LisClasse(const AEDesc& reponse);
    static long LisEntier(const AEDesc& reponse, long defaut);
};
