#pragma once
// The appearance of 3-D objects: colour, light and texture materials.

#include <QColor>
#include <QImage>
#include <QObject>

/// Appearance shared by any number of objects. Changing it changes every
/// object that uses it.
class MaterialSource : public QObject {
    Q_OBJECT
public:
    enum class Kind { Color, Light, Texture };

    Kind kind() const { return m_kind; }

    /// Colour material: one unlit colour.
    static MaterialSource* color(const QColor& color, QObject* owner = nullptr);
    /// Light material: lit by the viewport's light.
    static MaterialSource* light(const QColor& diffuse, const QColor& ambient, const QColor& specular, double shininess,
                                 const QColor& emissive = QColor(0, 0, 0), QObject* owner = nullptr);
    /// Texture material: unlit, the picture sampled at the texture
    /// coordinates of the object (v = 0 is the picture's top row). Outside
    /// [0, 1] the picture's edge colours continue.
    static MaterialSource* texture(const QImage& image, QObject* owner = nullptr);

    QColor colorValue() const { return m_color; } ///< colour, or the light material's diffuse colour
    void setColor(const QColor& c);
    QColor ambient() const { return m_ambient; }
    QColor specular() const { return m_specular; }
    QColor emissive() const { return m_emissive; }
    double shininess() const { return m_shininess; }
    const QImage& image() const { return m_image; }

signals:
    void changed();

private:
    explicit MaterialSource(Kind kind, QObject* owner);

    Kind m_kind;
    QColor m_color{Qt::white};
    QColor m_ambient{0x20, 0x20, 0x20};
    QColor m_specular{0x60, 0x60, 0x60};
    QColor m_emissive{0, 0, 0};
    double m_shininess = 30.0;
    QImage m_image;
};
