#include "client/living/AttackFlyed.h"

#include "LifeGroups.h"
#include "client/core/entity/EntityHandleTable.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/entity/EntityCreateKind.h"
#include "client/entity/EntityEventId.h"
#include "client/entity/EntityPoint.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/IEntity.h"
#include "client/entity/IGameLiving.h"
#include "client/scene/IGameWorld3d.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "tessel/event/EventServer.h"
#include "tessel/event/EventServerDelegateTemplate.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
// The truncated constants the fly uses everywhere.
const float kPi = 3.14f;
const float kHalfPi = 1.57f;
const float kThreeHalfPi = 4.71f;
const float kTwoPi = 6.28f;
const std::int32_t kInset = 5;

AttackFlyed::Random g_random;

std::uint32_t draw()
{
    return g_random ? g_random() : static_cast<std::uint32_t>(std::rand());
}

IEntity* findEntity(std::int32_t handle)
{
    return handle != 0 ? findEntityByHandle(static_cast<std::uint32_t>(handle)) : nullptr;
}

// |corner to hit| by the law of sines: sqrt(side² · sin²d / sin²γ), truncated; false when
// γ's sine is 0 or the root is no int.
bool edgeDistance(double sideSquared, float d, float gamma, std::int32_t& distance)
{
    const float sinD = std::sin(d);
    const float sinGamma = std::sin(gamma);
    if (sinGamma == 0.0f)
        return false;
    const float quotient = static_cast<float>(sideSquared * sinD * sinD / (static_cast<double>(sinGamma) * sinGamma));
    const float root = std::sqrt(quotient);
    if (!std::isfinite(root) || root >= 2147483647.0f)
        return false;
    distance = static_cast<std::int32_t>(root);
    return true;
}

Tessel::EventServerDelegatePtr moveEndDelegate(AttackFlyed* target)
{
    return Tessel::EventServerDelegatePtr(
        new Tessel::EventServerDelegateTemplate<AttackFlyed>(&AttackFlyed::onMoveEnd, target));
}
} // namespace

AttackFlyed::AttackFlyed(IGlobalProvider& provider) : m_provider(provider) {}

AttackFlyed::~AttackFlyed()
{
    if (!m_flying)
        return;
    if (IEntity* entity = findEntity(m_handle))
    {
        Tessel::EventServerDelegatePtr holder = moveEndDelegate(this);
        entity->getEventServer()->unsubscribe(CLIENT_EVENTID_ENTITY_MOVE_END, &holder);
    }
}

void AttackFlyed::setRandom(Random random)
{
    g_random = std::move(random);
}

bool AttackFlyed::deathFly(std::int32_t handle, float angle)
{
    return fly(handle, true, angle, 0, 0, 0, 0);
}

bool AttackFlyed::hitFly(std::int32_t handle, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    return fly(handle, false, 0.0f, x1, y1, x2, y2);
}

bool AttackFlyed::fly(std::int32_t handle, bool withAction, float angle, std::int32_t x1, std::int32_t y1,
                      std::int32_t x2, std::int32_t y2)
{
    IEntity* entity = findEntity(handle);
    if (!entity)
        return false;
    m_handle = handle;
    if (!withAction && x1 == x2 && y1 == y2)
        return false;
    IGameLiving* view = entity->getView();
    IGameWorld3d* world = m_provider.getGameWorld3d();
    if (!view || !world)
        return false;
    EntityGroundPoint path[3];
    float height = 0.0f;
    view->getPosition(path[0].x, height, path[0].y);
    float screenX = 0.0f;
    float screenY = 0.0f;
    if (world->mapToScreenF(path[0].x, path[0].y, &screenX, &screenY) != 0)
        return false;
    if (!(std::fabs(screenX) < 2147483647.0f && std::fabs(screenY) < 2147483647.0f))
        return false;
    const std::int32_t sx = static_cast<std::int32_t>(screenX);
    const std::int32_t sy = static_cast<std::int32_t>(screenY);

    float theta = angle;
    if (!withAction)
    {
        const std::int32_t dx = x2 - x1;
        const std::int32_t dy = -(y2 - y1);
        // Integer negation keeps a zero quotient's divisor +0: dx = 0 gives a quarter turn.
        if (dx > 0 && dy > 0)
            theta = std::atan(static_cast<float>(dy) / static_cast<float>(dx));
        else if (dx > 0)
            theta = kTwoPi - std::atan(static_cast<float>(-dy) / static_cast<float>(dx));
        else if (dy > 0)
            theta = kPi - std::atan(static_cast<float>(dy) / static_cast<float>(-dx));
        else
            theta = std::atan(static_cast<float>(-dy) / static_cast<float>(-dx)) + kPi;
    }
    // The callers pass (-pi, pi]: fold into [0, 2pi) so the border table meets the right edge.
    if (std::isfinite(theta))
    {
        while (theta < 0.0f)
            theta += kTwoPi;
        while (theta >= kTwoPi)
            theta -= kTwoPi;
    }

    const std::int32_t segments = static_cast<std::int32_t>(draw() % 2) + 1;
    const float speed = segments == 1 ? 18.0f : 26.0f;
    const std::int32_t width = m_provider.getScreenWidth();
    const std::int32_t height2d = m_provider.getScreenHeight();
    std::int32_t px = 0;
    std::int32_t py = 0;
    if (!borderHit(sx, sy, theta, width, height2d, px, py))
        return false;

    std::int32_t count = 1;
    m_flying = true;
    Tessel::EventServerDelegatePtr holder = moveEndDelegate(this);
    entity->getEventServer()->subscribe(CLIENT_EVENTID_ENTITY_MOVE_END, &holder);
    LifeGroups::fireHandleEvent(*entity, CLIENT_EVENTID_ENTITY_PLAY_HIT_FLY_BEGIN);
    if (world->screenToMapF(px, py, &path[1].x, &path[1].y) == 0)
        ++count;
    if (withAction)
    {
        view->tryPlayAction("PC_Death_fly");
        if (Ogre::IModelViewWrapper* model = view->getModelView())
            model->setYawPitch(Ogre::Vector2(0.05f, 0.0f));
    }
    if (segments == 2 && count == 2)
    {
        std::int32_t qx = 0;
        std::int32_t qy = 0;
        if (borderHit(px, py, theta, width, height2d, qx, qy) &&
            world->screenToMapF(qx, qy, &path[2].x, &path[2].y) == 0)
            ++count;
    }
    entity->walkPath(path, count, speed, 56, true);
    return true;
}

bool AttackFlyed::borderHit(std::int32_t a, std::int32_t b, float& theta, std::int32_t width, std::int32_t height,
                            std::int32_t& x, std::int32_t& y)
{
    if (!(a >= 1 && a <= width && b >= 1 && b <= height - 1))
        return false;
    const float fa = static_cast<float>(a);
    const float fb = static_cast<float>(b);
    const float fw = static_cast<float>(width);
    const float fh = static_cast<float>(height);
    const float t1 = std::atan(fb / (fw - fa));
    const float t2 = std::atan(fa / fb) + kHalfPi;
    const float t3 = std::atan((fh - fb) / fa) + kPi;
    const float t4 = kTwoPi - std::atan((fh - fb) / (fw - fa));
    const struct
    {
        float angle;
        std::int32_t x, y;
    } corners[] = {{t1, width - kInset, kInset}, {t2, kInset, kInset}, {t3, kInset, height - kInset},
                   {t4, width - kInset, height - kInset}};
    for (const auto& corner : corners)
        if (theta == corner.angle)
        {
            x = corner.x;
            y = corner.y;
            theta = kTwoPi - theta;
            return true;
        }

    const double da = a;
    const double db = b;
    const double dw = width;
    const double dh = height;
    std::int32_t distance = 0;
    if (t1 < theta && theta < t2)
    {
        const float d = t2 - theta;
        const float gamma = kPi - std::atan(fb / fa) - d;
        if (!edgeDistance(da * da + db * db, d, gamma, distance))
            return false;
        x = distance;
        y = kInset;
        theta = kTwoPi - gamma;
    }
    else if (t2 < theta && theta < t3)
    {
        const float d = theta - t2;
        const float gamma = kPi - std::atan(fa / fb) - d;
        if (!edgeDistance(da * da + db * db, d, gamma, distance))
            return false;
        x = kInset;
        y = distance;
        theta = gamma >= kHalfPi ? kPi - theta : gamma + kThreeHalfPi;
    }
    else if (t3 < theta && theta < t4)
    {
        const float d = theta - t3;
        const float gamma = kPi - std::atan((fh - fb) / fa) - d;
        if (!edgeDistance(da * da + (dh - db) * (dh - db), d, gamma, distance))
            return false;
        x = distance;
        y = height - kInset;
        theta = gamma;
    }
    else if (theta < t1)
    {
        const float d = t1 - theta;
        const float gamma = kPi - d - std::atan((fw - fa) / fb);
        if (!edgeDistance((dw - da) * (dw - da) + db * db, d, gamma, distance))
            return false;
        x = width - kInset;
        y = distance;
        theta = kThreeHalfPi - gamma;
    }
    else
    {
        const float d = theta - t4;
        const float gamma = kPi - d - std::atan((fw - fa) / (fh - fb));
        if (!edgeDistance((dw - da) * (dw - da) + (dh - db) * (dh - db), d, gamma, distance))
            return false;
        x = width - kInset;
        y = height - distance;
        theta = kHalfPi + gamma;
    }
    return true;
}

std::int32_t AttackFlyed::onMoveEnd(const Tessel::EventData*)
{
    m_flying = false;
    IEntity* entity = findEntity(m_handle);
    if (!entity)
        return 0;
    Tessel::EventServerDelegatePtr holder = moveEndDelegate(this);
    entity->getEventServer()->unsubscribe(CLIENT_EVENTID_ENTITY_MOVE_END, &holder);
    LifeGroups::fireHandleEvent(*entity, CLIENT_EVENTID_ENTITY_PLAY_HIT_FLY_FINISH);
    IGameLiving* view = entity->getView();
    if (view)
    {
        view->endAction("PC_Death_fly");
        if (Ogre::IModelViewWrapper* model = view->getModelView())
        {
            model->setYawPitch(Ogre::Vector2(0.0f, 0.0f));
            if (entity->getPropInt(EntityPropLifeState, 0) == 1)
                model->play(Ogre::TOgreName("New_PC_Death0"));
        }
        if (entity->getPropInt(EntityPropKind, 0) != EntityKindPlayer)
            view->setVisible(false);
    }
    return 0;
}
