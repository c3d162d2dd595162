#include "dictionaries/InterfaceAnalex.h"

#include "base/containers/Tas.h"
#include "engine/words/Analex.h"

InterfaceAnalex::InterfaceAnalex() : monTasAnalex(std::make_unique<Tas>(2048, 2048)) {}

InterfaceAnalex::~InterfaceAnalex() = default;

Analex* InterfaceAnalex::DonneAnalex()
{
    if (!monAnalex) {
        auto analex = std::make_unique<Analex>();
        // An analyser without its lexicon would answer every question with
        // nothing: the caller is told instead.
        if (!analex->Initialise()) return nullptr;
        monAnalex = std::move(analex);
    }
    return monAnalex.get();
}
