#include "app/Q9Application.h"

#include "app/MainView.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "core/SettingsInterface.h"

#include <QUrl>

Q9Application::Q9Application(SettingsInterface* settings, const Q9Options& options)
    : BaseApplication(settings, nullptr)
{
    // Control-board transport and link, then the managers, come here.

    auto* model = new Q9Model();
    setModel(model);

    // Further managers that are not part of the model's core list come here.

    model->reconfigure(*settings);

    auto* view = new MainView();
    setView(view);
    view->setRotation(options.getRotation());
    view->setSystemWidth(options.getWidth());
    view->setSystemHeight(options.getHeight());
    view->setFlip(options.getFlip());

    // View controllers come here.

    view->reconfigure(*settings);
    view->loadQml(QUrl(QStringLiteral("qrc:/Main.qml")));

    // Cross-subsystem connections come here.
}

Q9Application::~Q9Application() = default;

Q9Model* Q9Application::getQ9Model() const
{
    return qobject_cast<Q9Model*>(BaseApplication::getModel());
}

BaseDomainModel* Q9Application::getModel() const
{
    return getQ9Model();
}
