#pragma once
// Marks a call to a host application in progress on the application object
// for its own lifetime: set when made, given back to what it was when it
// goes (an exception passing included), so that nested calls keep the mark
// until the outermost ends. Without an application object it does nothing.

class Appli;

class GardeAppelTexteur {
public:
    GardeAppelTexteur();
    ~GardeAppelTexteur();
    GardeAppelTexteur(const GardeAppelTexteur&) = delete;
    GardeAppelTexteur& operator=(const GardeAppelTexteur&) = delete;

private:
    Appli* monAppli;
    bool etaitEnAppel = false;
};
