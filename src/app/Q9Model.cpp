#include "app/Q9Model.h"

Q9Model::Q9Model(QObject* parent)
    : BaseDomainModel(parent)
{
}
