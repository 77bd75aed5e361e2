/*
 * Rewrites Qt's scaling environment variables for the span of Qt's startup. The constructor first
 * saves all three values as found, then removes the rounding policy and replaces the two factor
 * settings with rounded ones. RestoreUserEnvironment later writes the saved values back, undoing
 * both the edits and the removal.
 */
#include "app/DesktopScale.h"

#include <QGuiApplication>
#include <QList>

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

constexpr const char* kScaleFactor = "QT_SCALE_FACTOR";
constexpr const char* kScreenScaleFactors = "QT_SCREEN_SCALE_FACTORS";
constexpr const char* kRoundingPolicy = "QT_SCALE_FACTOR_ROUNDING_POLICY";

std::optional<QByteArray> Read(const char* name)
{
    // Unset is kept apart from set but empty, so that Write removes a variable that was not there
    // instead of leaving it empty.
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

void Write(const char* name, const std::optional<QByteArray>& value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

// The factor as Qt reads it: a positive number in the C locale.
std::optional<double> Factor(const QByteArray& text)
{
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negatives.
    if (!ok || !(factor > 0) || !std::isfinite(factor))
        return std::nullopt;
    return factor;
}

}  // namespace

int WholeScaleFactor(double factor)
{
    if (!std::isfinite(factor) || factor < 1)
        return 1;
    // The cap keeps the cast within int's range; 2.5 gives floor(3.0) = 3.
    return static_cast<int>(std::min(std::floor(factor + 0.5), 1e6));
}

QByteArray WholeScaleFactorSetting(const QByteArray& value)
{
    const auto factor = Factor(value);
    return factor ? QByteArray::number(WholeScaleFactor(*factor)) : value;
}

QByteArray WholeScreenScaleFactorsSetting(const QByteArray& value)
{
    QList<QByteArray> entries = value.split(';');
    for (QByteArray& entry : entries) {
        // "factor" or "screen name=factor"; a name may itself hold '='.
        const qsizetype equals = entry.lastIndexOf('=');
        const QByteArray name = equals < 0 ? QByteArray() : entry.left(equals + 1);
        // Without '=' equals is -1, so mid(0) reads the whole entry; "A=B=1.5" becomes "A=B=2".
        if (const auto factor = Factor(entry.mid(equals + 1)))
            entry = name + QByteArray::number(WholeScaleFactor(*factor));
    }
    return entries.join(';');
}

DesktopScale::DesktopScale()
    : saved_{{kScaleFactor, Read(kScaleFactor)},
             {kScreenScaleFactors, Read(kScreenScaleFactors)},
             {kRoundingPolicy, Read(kRoundingPolicy)}}
{
    // The factor Qt finds from the desktop's DPI, rounded; the variable
    // would take precedence over the call.
    qunsetenv(kRoundingPolicy);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Indices 0 and 1 rely on the initialiser order above; an unset variable stays unset.
    if (const auto& factor = saved_[0].value)
        qputenv(kScaleFactor, WholeScaleFactorSetting(*factor));
    if (const auto& factors = saved_[1].value)
        qputenv(kScreenScaleFactors, WholeScreenScaleFactorsSetting(*factors));
}

void DesktopScale::RestoreUserEnvironment()
{
    for (const Saved& variable : saved_)
        Write(variable.name, variable.value);
}

}  // namespace vantrel
