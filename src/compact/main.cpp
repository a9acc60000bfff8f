// Entry point of the compact edition.

#include "app/Q9Program.h"
#include "compact/TolkEdition.h"

int main(int argc, char* argv[])
{
    TolkEdition edition;
    return runQ9Program(argc, argv, edition);
}
