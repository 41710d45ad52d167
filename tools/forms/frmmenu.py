"""Writes src/app/frmmenu.ui from the functions menu's twip layout."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from uiwidgets import *

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")

headings = [
    ("lblTree_0", "Решение уравнений:", 60, 120, 1845),
    ("lblTree_1", "Дроби:", 60, 1380, 645),
    ("lblTree_2", "Калькулятор:", 60, 2160, 1215),
    ("lblTree_3", "Решение геометрических задач:", 60, 2700, 2925),
    ("lblTree_4", "Графики:", 60, 3480, 840),
]
links = [
    ("lblLink_0", "Линейное уравнение", 300, 360, 1590),
    ("lblLink_1", "Квадратное уравнение", 300, 600, 1740),
    ("lblLink_2", "Биквадратное уравнение", 300, 840, 1920),
    ("lblLink_3", "Система уравнений", 300, 1080, 1500),
    ("lblLink_4", "Сложение/Вычитание дробей", 300, 1620, 2250),
    ("lblLink_5", "Умножение/Деление дробей", 300, 1860, 2235),
    ("lblLink_6", "Стандартный калькулятор", 300, 2400, 2010),
    ("lblLink_7", "Нахождение гипотенузы и катетов ", 300, 3000, 2700),
    ("lblLink_8", "Вычисление площади фигур", 300, 3240, 2145),
    ("lblLink_9", "Построение графиков", 300, 3720, 1695),
]

children = []
for name, text, left, top, width in headings:
    children.append(widget("QLabel", name, geometry(left, top, width, 195),
                           font("MS Sans Serif", 8.25, bold=True), string_prop("text", text)))
for name, text, left, top, width in links:
    children.append(widget("ActiveLabel", name, geometry(left, top, width, 195),
                           font("MS Sans Serif", 8.25), string_prop("text", text)))

write(os.path.join(ROOT, "src/app/frmmenu.ui"),
      form("frmMenu", 3210, 4125, children, (),
           [("ActiveLabel", "QLabel", "app/activelabel.h")]))
