// Links one floor of the program whole, with the floors below it only.
int main()
{
    return 0;
}
