#pragma once
// Non-keyed archiving: an object writes its values one after the other
// (integers, reals, byte strings, the class name that opens an object) and
// reads them back in the same order. The data start with a signature and a
// version; each value carries its kind, a string its length.

#include <cstdint>
#include <string>

namespace plat {

class ArchiveSequentielle {
public:
    ArchiveSequentielle();

    void EcrisEntier(std::int64_t valeur);
    void EcrisReel(double valeur);
    void EcrisChaine(const std::string& octets);
    // Opens an object of a class (its name is read back and checked).
    void EcrisObjet(const std::string& nomClasse);
    // The absent value (an object that is not there).
    void EcrisRien();

    const std::string& Donnees() const { return donnees_; }

private:
    std::string donnees_;
};

}  // namespace plat
